/*
 * Presses remote and controller keys on builds for several stores and models, and checks which
 * ones lead to another screen. One helper asserts that a screen ignores a set of keys; the other
 * presses a single key and names the screen that results. The tests go from touch devices, where
 * keys do nothing, to televisions and then to builds where keys lead out of a screen but do not
 * choose on it.
 */
#include <gtest/gtest.h>

#include "support/player/routes.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::IsEmpty;

/// Presses every key that could move a cursor or pick something, and then `others`.
void expectDeafToPicks(Player& player, Names others = {}) {
    SCOPED_TRACE(stateName(player));
    // The list is taken by value, so adding to it leaves the caller's names alone and the same
    // waysOut can be passed again.
    others.insert(others.begin(),
                  {"up", "down", "left", "right", "select", "buttonA", "buttonX", "buttonY", "a"});
    // Waiting first rules out that the keys are ignored merely because a screen is still moving;
    // forgetting drops the sounds made on the way here.
    player.waitForInput();
    player.forget();
    for (const std::string& key : others) player.press(key);
    // Checked with no wait in between: a key that led on would have locked input while the screens
    // change.
    EXPECT_TRUE(player.takesInput());
    EXPECT_THAT(takeSounds(player), IsEmpty());
    for (const SceneNode& node : player.scene()) {
        EXPECT_THAT(node.image, testing::Not(testing::ContainsRegex("[Cc]ursor")));
    }
}

// Waits on both sides of the key: before it, so that the press is not lost, and after it, so that
// the name is that of the screen arrived at. A key without effect gives the old name.
std::string stateAfter(Player& player, const char* key) {
    player.waitForInput();
    player.press(key);
    player.waitForInput();
    return stateName(player);
}

TEST(DeviceKeys, ATouchDeviceTakesNone) {
    Player player;
    const Names waysOut{"back", "buttonB", "menu"};
    expectDeafToPicks(player, waysOut);
    tapWhenReady(player, "forParentsButton");
    expectDeafToPicks(player, waysOut);
    passGate(player);
    expectDeafToPicks(player, waysOut);
}

TEST(DeviceKeys, OnATelevisionsTitleEveryKeyIsPlay) {
    for (const char* store : {"Amazon FTV", "Ouya", "Chrome"}) {
        Player player{{.options = {"--store", store}}};
        // Each pass needs the title again, so buttonB goes back there before the next key.
        for (const char* key : {"back", "menu", "left", "buttonX"}) {
            EXPECT_EQ(stateAfter(player, key), "operation") << store << ": " << key;
            EXPECT_EQ(stateAfter(player, "buttonB"), "title");
        }
    }
}

// In this edition chooseGame is the top screen. The menu key changes nothing there, but from range
// it jumps back to it, past no other screen than the ones already chosen.
TEST(DeviceKeys, MenuDoesNothingWhereThereIsNoHomeButton) {
    Player player{{.options = {"--store", "Amazon FTV", "--edition", "multiplication"}}};
    EXPECT_EQ(stateAfter(player, "select"), "chooseGame");
    EXPECT_EQ(stateAfter(player, "menu"), "chooseGame");
    EXPECT_EQ(stateAfter(player, "select"), "range");
    EXPECT_EQ(stateAfter(player, "menu"), "chooseGame");
    EXPECT_EQ(stateAfter(player, "back"), "title");
}

/// These have a controller but no cursor: buttons and cards are touched, and the keys only lead out.
struct ControllerWithoutCursor : testing::TestWithParam<Names> {
    Player player{{.options = GetParam()}};
};

TEST_P(ControllerWithoutCursor, LeavesMenusByKeyButChoosesByTouch) {
    openParentsMenu(player);
    expectDeafToPicks(player, {"menu"});
    EXPECT_EQ(stateAfter(player, "buttonB"), "title");
    EXPECT_EQ(stateAfter(player, "buttonA"), "operation");
    // Picks by number, one per screen: 1 on operation, 3 (the match games) on chooseGame, 1 on
    // match and 7 on range, which ends on mode. Back then gives range.
    for (const int button : {1, 3, 1, 7}) {
        expectDeafToPicks(player, {"mediaPlayPause"});
        chooseButton(player, button);
    }
    expectDeafToPicks(player);
    EXPECT_TRUE(player.sees("fireTVBackButton") && player.sees("fireTVHomeButton"));
    EXPECT_EQ(stateAfter(player, "back"), "range");
    EXPECT_EQ(stateAfter(player, "menu"), "operation");
}

TEST_P(ControllerWithoutCursor, LeavesGamesByKeyButPlaysByTouch) {
    using enum GameKind;
    for (const GameKind kind : {NumbersToEquations, Quiz, FlashCardPractice, FlashCardTimed}) {
        startGame(player, {.kind = kind});
        expectDeafToPicks(player, {"menu", "mediaPlayPause"});
        EXPECT_EQ(stateAfter(player, "buttonB"), "range");
    }
    startGame(player, {.kind = FlashCardTimed});
    // The order matters: the first key replays the game, and that new round must run out before
    // the second key can be tried on its score screen.
    for (const auto& [key, state] : {std::pair{"mediaPlayPause", "game"}, {"menu", "operation"}}) {
        player.waitUntil([this] { return player.sees("fireTVPlayButton"); }, 120s);
        expectDeafToPicks(player);
        EXPECT_EQ(stateAfter(player, key), state);
        EXPECT_FALSE(player.sees("fireTVPlayButton"));
    }
}

// The test names come from the index because gtest does not accept the spaces and dashes of the
// options in a name. A third value would need a name of its own, as names must be unique.
INSTANTIATE_TEST_SUITE_P(, ControllerWithoutCursor,
                         testing::Values(Names{"--model", "Apple TV"}, Names{"--store", "Chrome"}),
                         [](const auto& info) { return info.index == 0 ? "AppleTV" : "Chrome"; });

}  // namespace
}  // namespace plumora
