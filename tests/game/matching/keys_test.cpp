/*
 * Plays matching games with remote and controller keys and checks the hand, the picks and the
 * times at which keys count. A Match starts its watch at the first deal; startWatch zeroes it and
 * clears the heard sounds, so later counts cover what came since. In that log a "shake" marks a
 * move of the hand and a "flip" an accepted pick.
 */
#include "game/matching/match.h"

namespace plumora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// 500 frames after the deal, of which the first may come at once.
constexpr double idleMilliseconds = 499.5 * inMilliseconds(tickLength);

/// Every key that a game listens to.
void pressGameKeys(Player& player) {
    // Arrows come before the pick keys, so that the hand moves while the game still listens; a
    // pick then shuts out the keys after it.
    for (const char* key : {"left", "up", "buttonX", "buttonA", "select"}) player.press(key);
}

TEST(MatchingByKeys, TheHandWithdrawsAtAPickAndComesBackOnAnotherCard) {
    for (const auto& [mode, back] : {std::pair{PlayMode::ShowMe, 150}, {PlayMode::Memory, 450}}) {
        Match game{mode, remote};
        EXPECT_THAT(game.timeOf([&] { return game.sees("cursorHand"); }), isAbout(701));
        pressGameKeys(game);
        EXPECT_THAT(game.timeOfInput(), isAbout(1250));
        EXPECT_THAT(game.heard("shake"), IsEmpty());
        EXPECT_FALSE(game.sees("peekButton"));

        game.startWatch();
        const Vec2 picked = game.matcher.cardUnderHand().paper.centre;
        game.press("select");
        // These come while the pick still runs: they add no second flip, and no shake to the seven
        // counted below.
        pressGameKeys(game);
        EXPECT_THAT(game.timeOf([&] { return !game.sees("cursorHand"); }), isAbout(100));
        EXPECT_THAT(game.timeOfInput(), isAbout(back));
        EXPECT_THAT(game.heard("flip"), SizeIs(1));

        game.waitToSee("cursorHand");
        // The check runs before each press, so its first round proves that the hand came back on
        // another card.
        for (const char* arrow : {"left", "up", "right", "right", "right", "down", "down"}) {
            EXPECT_FALSE(isSamePlace(game.matcher.cardUnderHand().paper.centre, picked));
            game.press(arrow);
        }
        EXPECT_THAT(game.heard("shake"), SizeIs(7));
    }
}

TEST(MatchingByKeys, KeysWithOtherJobsPickNothing) {
    for (const auto& build : {remote, controller}) {
        Match game{PlayMode::ShowMe, build};
        game.waitForInput();
        for (const char* key : {"menu", "buttonY", "mediaPlayPause"}) game.press(key);
        EXPECT_TRUE(game.takesInput());
        EXPECT_THAT(game.heard("flip"), IsEmpty());
    }
}

TEST(MatchingByKeys, ButtonBLeavesWithoutAPickAndTheGameHearsNoKeyAfterwards) {
    Match game{PlayMode::ShowMe, controller};
    game.waitForInput();
    game.press("buttonB");
    EXPECT_FALSE(game.sees("cursorHand"));
    game.waitUntil([&] {
        pressGameKeys(game);
        return game.state() == ScreenState::Range;
    });
    // Nothing has cleared the log since the first deal, so it covers the presses made on the way
    // out.
    EXPECT_THAT(game.heard("shake"), IsEmpty());

    startGame(game, {});
    EXPECT_THAT(game.heard("flip"), IsEmpty());
    game.forget();
    pressGameKeys(game);
    // Left and up give the two shakes; the other three keys together give one flip.
    EXPECT_THAT(game.heard("shake"), SizeIs(2));
    EXPECT_THAT(game.heard("flip"), SizeIs(1));
}

TEST(MatchingByKeys, MovingTheHandPutsOffNoHint) {
    // The hint answers a child who picks nothing; wandering with the hand is no pick.
    for (const auto& build : {remote, controller}) {
        Match game{PlayMode::Memory, build};
        game.waitForInput();
        int ticks = 0;
        game.waitUntil([&] {
            if (++ticks % 20 == 0) game.press(ticks % 40 == 0 ? "right" : "down");
            return !game.heard("pop").empty();
        });
        EXPECT_THAT(game.heard("shake"), testing::Not(IsEmpty()));
        // 499.5 ticks, give or take one, lets in a hint at tick 499 or 500.
        EXPECT_THAT(game.timesOf("pop"), testing::ElementsAre(isAbout(idleMilliseconds)));
    }
}

TEST(MatchingByKeys, EveryLayoutCanBeWon) {
    Match game{PlayMode::Memory, remote};
    // Every fourth level ends in a celebration, so 17 levels give 17 / 4 = 4 of them.
    game.matcher.winLevels(17);
    EXPECT_THAT(game.heard("youreDoingGreat"), SizeIs(4));
}

}  // namespace
}  // namespace plumora
