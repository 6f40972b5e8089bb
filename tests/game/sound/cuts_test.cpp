// Which sound cuts which, as a child hears it: a sound cut off the moment it starts has still started, so
// these tests listen to what sounds at the moment that the later sound begins.

#include "game/matching/match.h"
#include "support/player/drill_player.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using namespace testing;

constexpr const char* praiseWords = "goodJob|terrific|excellent|wow|great";

/// Waits tick by tick until a sound whose name matches `pattern` starts, and then tells what sounds.
Names hearWhenStarts(Player& player, const std::string& pattern) {
    player.waitUntil([&] {
        return std::ranges::any_of(player.heard(), [&](const Player::Heard& one) {
            return Value(one.sound, MatchesRegex(pattern));
        });
    });
    return soundingNow(player);
}

/// Heard, not only running.
auto sounds(const std::string& pattern) {
    return Contains(MatchesRegex("(" + pattern + ")@[0-9]+"));
}

struct Moment {
    std::string what;
    GameChoice game;
    std::function<void(Player&)> earnPraise;
};

TEST(Cuts, PraiseRingsOnWithTheClapAndTheChimeThatItFollows) {
    const auto winMatchingLevel = [](Player& player) { MatchingPlayer{player}.winLevel(); };
    const auto rightQuizAnswer = [](Player& player) { answerQuiz(player, Answer::Right); };
    const auto rightSpeedAnswer = [](Player& player) { answerSpeed(player, Answer::Right); };
    const auto masterPracticeCard = [](Player& player) { pressInPractice(player, PracticeItem::Correct); };
    const std::vector<std::tuple<Moment, std::string>> meetings{
        {{"matching", {.mode = PlayMode::ShowMe}, winMatchingLevel}, "soundShortClap"},
        {{"quiz", {.kind = GameKind::Quiz}, rightQuizAnswer}, "soundShortClap"},
        {{"speed", {.kind = GameKind::FlashCardTimed}, rightSpeedAnswer}, "soundShortClap"},
        {{"speed", {.kind = GameKind::FlashCardTimed}, rightSpeedAnswer}, "mastered"},
        {{"practice", {.kind = GameKind::FlashCardPractice}, masterPracticeCard}, "soundShortClap"},
        {{"practice", {.kind = GameKind::FlashCardPractice}, masterPracticeCard}, "mastered"},
    };
    for (const auto& [moment, earlier] : meetings) {
        SCOPED_TRACE(moment.what + " with " + earlier);
        Player player;
        startGame(player, moment.game);
        player.forget();
        moment.earnPraise(player);
        EXPECT_THAT(hearWhenStarts(player, praiseWords), AllOf(sounds(praiseWords), sounds(earlier)));
    }
}

TEST(Cuts, TheBalloonsAndTheVictoryMusicTakeOverFromTheLayersAndTheInstructionsFromTheDrumRoll) {
    Match game{PlayMode::ShowMe};
    game.matcher.winLevels(3);
    game.matcher.winLevel();
    game.forget();
    EXPECT_THAT(
        hearWhenStarts(game, "drumroll"),
        AllOf(sounds("drumroll"), Contains("matchingInstrument@4 silent"), Not(sounds("matching.*"))));
    // The first balloon counted ends the instrument layer, which shares its channel.
    game.tap("balloon");
    EXPECT_THAT(hearWhenStarts(game, "one"),
                AllOf(Contains("one@4"), Not(Contains(HasSubstr("Instrument")))));
    EXPECT_THAT(hearWhenStarts(game, "drumFinish"),
                AllOf(sounds("drumFinish"), Contains("drumroll@24 silent")));
    EXPECT_THAT(hearWhenStarts(game, "youreDoingGreat"),
                AllOf(sounds("youreDoingGreat"), sounds("victoryMusic"), sounds("applause"),
                      Not(Contains(HasSubstr("matching")))));
    game.forget();
    EXPECT_THAT(hearWhenStarts(game, "matchingDrums"),
                AllOf(sounds("matchingDrums"), Contains("matchingBass@2 silent"),
                      Not(Contains(HasSubstr("victoryMusic")))));

    // The drum roll left its channel at volume 0, and the next instructions there are heard in full.
    game.waitForInput();
    pressBack(game);
    chooseGame(game, {});
    EXPECT_THAT(hearWhenStarts(game, "matchEquationsToTheirAnswer"), sounds("matchEquationsToTheirAnswer"));
}

}  // namespace
}  // namespace plumora
