/*
 * Leaves matching games at many different moments and checks that the menu comes back on time,
 * that the game falls silent and that the platform's counts do not grow. leave does the common
 * part and expects a running game; the tests differ in what they do before it. playWildly brings a
 * game into an arbitrary state first.
 */
#include "game/matching/match.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::IsEmpty;

constexpr Duration confettiTime = 4s;

/// Presses back, and checks that the game ends in time, with the lock closed and without a further step.
void leave(Match& game) {
    game.startWatch();
    pressBack(game);
    // Also stops if input opens while the game is still on screen, so a lock released early shows
    // up as a time that is too short.
    EXPECT_THAT(game.timeOf([&] { return game.state() != ScreenState::Game || game.takesInput(); }),
                isAbout(1000));
    // Clears the record of sounds, so that the ones checked below came after the exit.
    game.forget();
    game.wait(confettiTime);
    EXPECT_EQ(game.state(), ScreenState::Range);
    for (const auto& one : game.heard()) EXPECT_EQ(one.sound, "mRangeButton1");  // The focus says its name.
    // Nothing of the game is heard any more.
    EXPECT_THAT(soundingNow(game), testing::ElementsAre("introMenu@1"));
    EXPECT_TRUE(game.takesInput());
}

/// Peeks, taps and presses keys at random for a while, and then until the back button works.
void playWildly(Match& game, Duration span, Random& random) {
    constexpr std::array keys{"left", "right", "up", "down", "select"};
    // Runs on past the end while input is locked, since a back press would then be dropped. The
    // wait is the loop's own step, so frames skipped by continue still pass.
    for (const Duration end = game.now() + span; game.now() < end || !game.takesInput();
         game.wait(tickLength)) {
        const auto cards = readCards(game);
        if (cards.empty() || !random.oneIn(4)) continue;
        // A cursor build stops pressing keys once the time is up, whereas a touch build goes on
        // tapping until input is open.
        if (isCursorBuild(game) && game.now() < end) game.press(random.pick(keys));
        if (!isCursorBuild(game)) game.tap(random.pick(cards).paper.centre);
        if (random.oneIn(20) && game.sees("peekButton")) game.tap("peekButton");
    }
}

TEST(MatchingExit, AtAnyMomentLeavesNothingBehind) {
    for (const auto& build : {std::vector<std::string>{}, remote, controller}) {
        Match game{PlayMode::ShowMe, build};
        game.waitForInput();
        leave(game);
        // Taken after one game has been played and left, so whatever the first game leaves for
        // good is part of the baseline.
        const std::vector<int> atRest = game.stats();
        Random random{1};
        for (int round = 0; round < 60; ++round) {
            SCOPED_TRACE(round);
            chooseButton(game, 12);
            chooseButton(game, 1 + round % 2);
            game.waitForInput();
            // The spans grow with the square of the round, from 0 to 59 * 59 * 7 ms, about 24
            // seconds, which puts many exits close to the start.
            playWildly(game, round * round * 7ms, random);
            leave(game);
            ASSERT_EQ(game.stats(), atRest);
        }
    }
}

TEST(MatchingExit, BackPressedThroughALockedStepLeavesAndTheMenusAnswer) {
    for (const auto& build : {std::vector<std::string>{}, remote}) {
        Match game{PlayMode::ShowMe, build};
        const auto places = game.learnPairs();
        game.matcher.pick(places[0]);
        game.matcher.pick(places[1]);
        game.waitUntil([&] { return !game.takesInput(); });
        // Each press while the pair hops is dropped; the first one after it leaves.
        while (game.state() == ScreenState::Game && !game.takesInput()) {
            pressBack(game);
            game.wait(tickLength);
        }
        pressBack(game);
        // Presses back a second time, and the exit must still take its usual time.
        leave(game);
        chooseButton(game, 1);
        EXPECT_EQ(game.state(), ScreenState::Mode);
    }
}

TEST(MatchingExit, DuringAHintLeavesNothingBehind) {
    std::vector<std::vector<int>> remains;
    // Counted from about the moment the hint is due, these fall before its card shows, as it
    // shows, while it lies open and just before it is closed again.
    for (const Duration delay : {0ms, 50ms, 1000ms, 1550ms}) {
        Match game{PlayMode::Memory};
        game.waitTill(500 * tickLength + delay);
        leave(game);
        remains.push_back(game.stats());
    }
    EXPECT_THAT(remains, testing::Each(remains.back()));
}

TEST(MatchingExit, LetsTheLastPairHopButNotWinAndTakesNoFurtherPick) {
    Match game{PlayMode::ShowMe};
    const auto places = game.learnPairs();
    // The last tap completes the last pair, and the home button follows at once.
    for (const Vec2 place : places) game.tap(place);
    game.tap("homeButton");
    game.waitForInput();
    EXPECT_EQ(game.state(), ScreenState::Operation);
    // One sound for each pair, the last one included.
    EXPECT_EQ(game.heard("corner").size(), places.size() / 2);
    EXPECT_THAT(game.heard("pop1"), IsEmpty());
    EXPECT_THAT(game.heard("soundShortClap"), IsEmpty());

    startGame(game, {});
    const Vec2 place = game.learnPairs().front();
    pressBack(game);
    game.tap(place);
    EXPECT_THAT(game.heard("flip"), IsEmpty());
}

}  // namespace
}  // namespace plumora
