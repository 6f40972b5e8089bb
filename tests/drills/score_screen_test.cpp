/*
 * Plays games through to their result screens and checks the texts, the sounds with their channels
 * and delays, and when input is taken again. For the speed challenge, scoreInSpeed works out from
 * the whistle when the score screen is built, and the tests measure from there. The quiz and
 * practice tests get there through finishDrill or the time limit, and count from a sound of the
 * screen itself.
 */
#include "drills/drill_testing.h"
#include "shell/motions.h"

namespace plumora {
namespace {

using namespace testing;

/// Plays a speed challenge with that many answers, and returns the moment that its score screen is built.
Duration scoreInSpeed(Player& player, int right, int wrong) {
    // Right answers come first, so they make one unbroken streak: five earn 100 + 200 + 300 + 400
    // + 500 = 1500, and the wrong ones after them take nothing away.
    for (int turn = 0; turn < right + wrong; ++turn)
        answerSpeed(player, turn < right ? Answer::Right : Answer::Wrong);
    // Drops the sounds of earlier play, so that the whistle found below belongs to this game even
    // when the player has finished one before.
    player.forget();
    player.waitUntil([&] { return !player.heard("timesUpWhistle").empty(); });
    const Duration built = player.heard("timesUpWhistle").at(0).time + 3660ms;
    player.wait(built - player.now());
    return built;
}

TEST(ScoreScreen, PercentagesAreRoundedDown) {
    for (int right = 0; right <= 10; ++right) EXPECT_EQ(percentCorrect(right, 10), 10 * right);
    // 66.67 is cut, not rounded up to 67; with no answers at all the result is 0 instead of a
    // division by zero.
    EXPECT_EQ(percentCorrect(2, 3), 66);
    EXPECT_EQ(percentCorrect(0, 0), 0);
}

TEST(ScoreScreen, CountsUpAPercentAFrameBurstsBeforeTheLastAndSpeaksTheResult) {
    Player player;
    startGame(player, {.kind = GameKind::FlashCardTimed});
    // Five of eight is 62.5 percent, so the count ends at 62.
    scoreInSpeed(player, 5, 3);
    player.wait(1199ms);
    EXPECT_TRUE(player.sees("0%") && player.sees("Score 1500"));
    EXPECT_FALSE(player.takesInput());

    player.waitToSee("1%");
    EXPECT_TRUE(player.takesInput());
    // One percent a tick: sixty ticks after 1% comes 61%, one short of the end, with the confetti
    // already out.
    player.wait(60 * tickLength);
    EXPECT_TRUE(player.sees("61%") && player.sees("confettiParticle"));
    EXPECT_THAT(player.heard("points").size(), AllOf(Gt(1U), Lt(61U))) << "a tick waits for the one before";

    player.wait(10s);
    EXPECT_TRUE(player.sees("62%"));
    auto sounds = soundsSince(player, player.heard("pop1").at(0).time);
    // The ticking of the count may overlap the burst, and its times follow from the length of each
    // tick, so it is left out of the exact list.
    std::erase_if(sounds, [](const std::string& line) { return line.starts_with("points on 19"); });
    EXPECT_THAT(sounds, ElementsAre("pop1 on 20 at 0", "victoryMusic on 11 at 1600", "applause on 26 at 1600",
                                    "sixtyTwo on 12 at 2020", "percentCorrect on 13 at 3020"));
}

TEST(ScoreScreen, ZeroIsCheeredAndSpokenAtOnceAlsoAfterAnEarlierScreenFadedTheMusic) {
    Player player;
    startGame(player, {.kind = GameKind::FlashCardTimed});
    // No answers and two wrong ones both give 0%, by way of 0 of 0 and 0 of 2.
    for (const int wrong : {0, 2}) {
        const Duration built = scoreInSpeed(player, 0, wrong);
        player.wait(5s);
        EXPECT_THAT(soundsSince(player, built),
                    ElementsAre("victoryMusic on 11 at 0", "applause on 26 at 0", "zero on 12 at 200",
                                "percentCorrect on 13 at 1200"));
        EXPECT_TRUE(player.sees("0%"));
        EXPECT_EQ(player.channel(11).value().volume, 1);
        leaveScoreScreen(player, GameExit::Replay);
        player.waitToSee("ready");
        // Leaving has faded the music channel to silence. The second round starts from this
        // volume, and must find it back at 1 on its own score screen.
        EXPECT_EQ(player.channel(11).value().volume, 0);
    }
}

TEST(ScoreScreen, AQuizLeftToItsTimeLimitScoresZero) {
    Player player{withTimeLimit(1)};
    startGame(player, {.kind = GameKind::Quiz});
    player.waitUntil([&] { return seesScoreScreen(player); }, 120s);
    player.wait(5s);
    // Nothing is answered, so the quiz gets to its end by running out of time ten times.
    EXPECT_EQ(player.heard("timesUp").size(), 10U);
    EXPECT_THAT(soundsSince(player, player.heard("victoryMusic").at(0).time),
                ElementsAre("victoryMusic on 11 at 0", "applause on 26 at 0", "percentage0 on 12 at 200"));
}

TEST(ScoreScreen, TheSpokenScoreFallsSilentAsTheScreenClosesWhicheverWayItIsLeft) {
    for (const GameExit exit : {GameExit::Home, GameExit::Back}) {
        Player player;
        startGame(player, {.kind = GameKind::Quiz});
        finishDrill(player, GameKind::Quiz);
        // The screen is left while the score is being spoken; otherwise there would be nothing to
        // silence.
        player.waitUntil([&] { return !player.heard("percentage100").empty(); });
        leaveScoreScreen(player, exit);
        const Duration pressed = player.now();
        player.waitUntil([&] { return !Value(soundingNow(player), Contains("percentage100@12")); });
        EXPECT_THAT(inMilliseconds(player.now() - pressed), withinATickOf(inMilliseconds(slideTime)));
    }
}

TEST(ScoreScreen, PracticeReportsWhatWasMastered) {
    const std::vector<std::pair<GameChoice, std::vector<std::string>>> cases{
        {{GameKind::FlashCardPractice, Sign::DividedBy, 7}, {"7", "DIVISOR", "12 Cards"}},
        {{GameKind::FlashCardPractice, Sign::Times, 13}, {"1-6", "MULTIPLIER", "30 Cards"}},
    };
    Player player;
    for (const auto& [choice, texts] : cases) {
        startGame(player, choice);
        finishDrill(player, choice.kind);
        player.forget();
        player.wait(5s);
        for (const std::string& text : texts) EXPECT_TRUE(player.sees(text)) << text;
        // Starting 100 ms before the burst shows that no other sound comes just ahead of it, which
        // is why pop1 stands at 100.
        EXPECT_THAT(soundsSince(player, player.heard("pop1").at(0).time - 100ms),
                    ElementsAre("pop1 on 15 at 100", "victoryMusic on 11 at 1600", "applause on 26 at 1600",
                                MatchesRegex("(goodJob|youDidIt|awesome) on 27 at 2020")));
        leaveScoreScreen(player, GameExit::Home);
    }
}

}  // namespace
}  // namespace plumora
