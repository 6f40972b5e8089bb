/*
 * Starts each kind of game and times its intro: the second line, the voice and the end, all
 * measured from the first line's appearance. The lines are awaited in order as the game runs,
 * while the voice is looked up afterwards in the record of sounds heard.
 */
#include <gtest/gtest.h>

#include "support/player/routes.h"

namespace plumora {
namespace {

TEST(Intro, ShowsAndSpeaksEachGamesInstructionsWithInputLocked) {
    using enum GameKind;
    struct Case {
        GameKind kind;
        const char* lineOne;
        const char* voice;
        const char* lineTwo;
        // Milliseconds from the start of the first line.
        int voiceAt, lineTwoAt, goneAt;
    };
    const Case cases[]{
        {NumbersToEquations, "matchTheEquations", "matchEquationsToTheirAnswer", "toTheirAnswer", 300, 1300,
         3650},
        {EquationsToEquations, "matchEquationsWith", "matchEquations", "theSameAnswer", 275, 1300, 3650},
        {Quiz, "pickTheCard", "quizInstructions", "theCorrectAnswer", 0, 1100, 3400},
        {FlashCardPractice, "masterAllTheCards", "practiceInstructions", "inThePracticeDeck", 0, 1300, 3600},
        {FlashCardTimed, "answerAsManyAsYou", "speedChallengeInstructions", "canBeforeTimeRunsOut", 0, 1300,
         3600}};
    for (const Case& game : cases) {
        SCOPED_TRACE(game.voice);
        Player player;
        chooseGame(player, {game.kind});
        player.waitToSee(game.lineOne);
        const Duration start = player.now() - tickLength;  // A fade shows from its second frame.
        const auto expectAt = [start](Duration time, int milliseconds) {
            EXPECT_NEAR(inMilliseconds(time - start), milliseconds, 17);
        };
        player.waitToSee(game.lineTwo);
        expectAt(player.now(), game.lineTwoAt);
        EXPECT_FALSE(player.channel(1));
        // Ends on whichever comes first, so input that was unlocked while the line still showed
        // would stop the wait early and miss goneAt.
        player.waitUntil([&] { return !player.sees(game.lineTwo) || player.takesInput(); });
        expectAt(player.now(), game.goneAt);
        // Checked last because the voice may start before the second line, in some games at 0. If
        // it was not heard at all, at(0) throws.
        expectAt(player.heard(game.voice).at(0).time, game.voiceAt);
    }
}

}  // namespace
}  // namespace plumora
