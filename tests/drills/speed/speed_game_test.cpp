/*
 * Plays the speed challenge from the deal to the score screen and checks its clock, its rising
 * points, its order of questions and its lock on input. Moments are measured from the first flip,
 * the turn of the first question: the clock starts 550 ms later and runs for 1934 ticks. Most
 * tests answer through answerSpeed, and some place a back press, an arrow or the end of the time
 * between two steps of a turn.
 */
#include "drills/drill_testing.h"

namespace plumora {
namespace {

using namespace testing;

constexpr GameChoice speed{.kind = GameKind::FlashCardTimed};
constexpr Duration clockStart = 550ms;  ///< After the first question's turn.
// Counted in ticks because the countdown moves once a tick; the test of the speed rules expects
// the same 1934.
constexpr Duration clockSpan = 1934 * tickLength;

// Needs the first flip to have been heard and not forgotten since: after a forget, the first entry
// would be a later question's.
Duration firstTurn(Player& player) {
    return player.heard("flip").at(0).time;
}

void waitTill(Player& player, Duration moment) {
    player.wait(moment - player.now());
}

TEST(SpeedChallenge, RunsFromReadyToTheWhistleAndTheScore) {
    Player player;
    startGame(player, speed);
    const Duration deal = player.heard("cardsAppear").at(0).time;
    EXPECT_THAT(soundsSince(player, deal),
                IsSupersetOf({"ready on 25 at 1050", "go on 26 at 2050", "flip on 20 at 2950",
                              "matchingDrums on 6 at 2950"}));
    EXPECT_TRUE(player.sees("0:00"));
    // The box already reads 0:00 before the clock starts. Without this wait for 0:29, the next one
    // would end at once, before any whistle.
    player.waitToSee("0:29");
    player.waitToSee("0:00");
    const Duration whistle = player.heard("timesUpWhistle").at(0).time;
    EXPECT_NEAR(inMilliseconds(whistle - firstTurn(player)), inMilliseconds(clockStart + clockSpan), 17);
    EXPECT_FALSE(player.channel(6));

    // Picks after the whistle must not count, so the score below is still 0.
    for (const SeenCard& card : readCards(player)) player.tap(card.paper.centre);
    player.waitToSee("reportCard");
    EXPECT_NEAR(inMilliseconds(player.now() - whistle), 3660, 17);
    EXPECT_TRUE(player.sees("Score 0"));
    EXPECT_THAT(readCards(player), IsEmpty());
}

TEST(SpeedChallenge, AStreakRaisesThePointsAndTheChimeUntilAMistake) {
    struct Turn {
        std::string message;  ///< Empty for a wrong pick.
        std::string points;
        std::string total;
        std::string sound;
    };
    // The n-th right answer in a row earns n times 100. After the mistake, one to nine in a row
    // add 4500 to the 300 kept, which makes 4800. The chime stops rising at mastered8, so the
    // ninth repeats it. The wrong pick wins no points, so its row names the total twice.
    const std::vector<Turn> turns{
        {"Correct!", "100", "100", "mastered"},
        {"2 in a row!", "200", "300", "mastered2"},
        {"", "300", "300", "bwip"},
        {"Correct!", "100", "400", "mastered"},
        {"2 in a row!", "200", "600", "mastered2"},
        {"3 in a row!", "300", "900", "mastered3"},
        {"4 in a row!", "400", "1300", "mastered4"},
        {"5 in a row!", "500", "1800", "mastered5"},
        {"6 in a row!", "600", "2400", "mastered6"},
        {"7 in a row!", "700", "3100", "mastered7"},
        {"8 in a row!", "800", "3900", "mastered8"},
        {"9 in a row!", "900", "4800", "mastered8"},
    };
    Player player;
    startGame(player, speed);
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.total);
        const bool isRight = !turn.message.empty();
        // Makes the flip awaited below the next question's, not the one that opened this turn.
        player.forget();
        answerSpeed(player, isRight ? Answer::Right : Answer::Wrong);
        const Duration pick = player.now();
        EXPECT_TRUE(!isRight || player.sees(turn.message));
        EXPECT_TRUE(player.sees(turn.points) && player.sees(turn.total));
        player.waitUntil([&] { return !player.heard("flip").empty(); });
        EXPECT_THAT(soundsSince(player, pick),
                    AllOf(Contains(StartsWith(turn.sound + " on ")),
                          Contains(isRight ? "flip on 20 at 500" : "flip on 20 at 1500")));
    }
    player.waitToSee("Score 4800");
    player.wait(4s);
    // Eleven right of twelve is 91.67 percent, cut to 91.
    EXPECT_TRUE(player.sees("91%"));
}

TEST(SpeedChallenge, AsksEveryFactOfThePileOnceAndThenAgainInTheSameOrder) {
    for (const auto& [rangeButton, pileSize] : {std::pair{12, 12}, {15, 30}}) {
        Player player;
        startGame(player, {.kind = GameKind::FlashCardTimed, .rangeButton = rangeButton});
        std::vector<Fact> asked;
        // Five turns beyond the pile show the repeat: with 12 facts, turn 12 must ask what turn 0
        // asked.
        for (int turn = 0; turn < pileSize + 5; ++turn) {
            ASSERT_TRUE(answerSpeed(player, Answer::Right));
            const Fact question = readPileQuestion(player);
            EXPECT_TRUE(turn < pileSize ? std::ranges::count(asked, question) == 0
                                        : question == asked[turn - pileSize]);
            asked.push_back(question);
        }
    }
}

TEST(SpeedChallenge, ABackPressBeforeTheClockStartsOrDuringAJudgementStopsEverything) {
    for (const bool isJudging : {false, true}) {
        SCOPED_TRACE(isJudging);
        Player player;
        startGame(player, speed);
        if (isJudging) {
            answerSpeed(player, Answer::Wrong);
            // The clock's start opens the lock while the wrong pick is still being judged, so this
            // returns before the second card turns. The two assertions below make sure of that
            // moment.
            player.waitForInput();
        }
        ASSERT_EQ(player.now() - firstTurn(player) >= clockStart, isJudging);
        ASSERT_EQ(player.heard("flip").size(), 1U);

        // 45 s outlast the whole clock, so a flip, drums or a whistle from a step left running
        // would be heard here.
        EXPECT_THAT(soundsAfter(
                        player, [&] { pressBack(player); }, 45s),
                    Each(AnyOf(StartsWith("click"), StartsWith("introMenu"))));
        EXPECT_EQ(player.state(), ScreenState::Range);
        EXPECT_FALSE(seesScoreScreen(player) || player.sees("timerBox"));
    }
}

TEST(SpeedChallenge, OnceTheTimeIsUpNoPendingStepReopensTheLock) {
    // The time runs out as the hand returns, as the answers pop in, in the turn and in the judgement.
    for (const Duration lead : {750ms, 600ms, 520ms, 200ms}) {
        SCOPED_TRACE(inMilliseconds(lead));
        Player player{onStore("Amazon FTV")};
        startGame(player, speed);
        // A right pick is judged for 500 ms before the next card turns. With a lead of 750 ms the
        // time runs out 250 ms after that turn, with 520 ms just 20 ms after it, and with 200 ms
        // while the pick is still judged.
        waitTill(player, firstTurn(player) + clockStart + clockSpan - lead);
        answerSpeed(player, Answer::Right);
        player.waitToSee("0:00");
        // Stops at whichever comes first. Waiting for the score screen alone would miss a lock
        // that opened briefly before it.
        player.waitUntil([&] { return player.takesInput() || seesScoreScreen(player); });
        EXPECT_FALSE(player.takesInput());
        EXPECT_TRUE(player.sees("Score 100"));
        EXPECT_FALSE(player.sees("Correct!") || player.sees("cursorHand"));
    }
}

TEST(SpeedChallenge, SelectPicksTheCardUnderTheHandEvenAfterAnArrowBeforeTheHandWasBack) {
    Player player{onStore("Amazon FTV")};
    startGame(player, speed);
    // The clock's start opens the lock during this judgement, so the next question finds it open.
    answerSpeed(player, Answer::Wrong);
    player.waitUntil([&] { return player.heard("flip").size() == 2; });
    // The arrow comes 200 ms after the card turns, while input is open but the hand is not yet
    // back; the 300 ms after it let the hand return.
    player.wait(200ms);
    player.press("right");
    player.wait(300ms);
    answerSpeed(player, Answer::Right);
    EXPECT_TRUE(player.sees("Correct!"));
}

}  // namespace
}  // namespace plumora
