/*
 * Plays whole launches of the game through Player and checks what the title shows and when the
 * rating window comes up over it. A saved count of 4 makes the coming launch the fifth, on which
 * the window is due, and relaunch carries the saved file over to the next launch. The tests steer
 * by taps, key presses and waits, then read the state, the sounds and the opened links. Where
 * sounds are checked, forget first drops what was recorded earlier.
 */
#include <gtest/gtest.h>

#include "shell/save_data.h"
#include "support/player/routes.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 middle{256, 192};

// The launch adds one to the saved count, so the 4 in the file becomes 5 while the player starts
// up.
Player::Setup fifthLaunch(Names options = {}) {
    return {.options = std::move(options), .savedData = savedWith({{"appOpenNum", 4}})};
}

TEST(Title, ShowsWhatTheStoreAndTheEditionAllow) {
    struct Case {
        Names options;
        bool hasForParents;
        bool hasTile;
        bool asksForARating;
    };
    for (const Case& test : std::initializer_list<Case>{
             {{}, true, true, true},
             {{"--store", "Chrome"}, true, true, true},
             {{"--model", "Apple TV"}, true, true, true},
             {{"--store", "Samsung"}, true, false, true},
             {{"--edition", "free-time"}, true, false, false},
             {{"--store", "Amazon", "--model", "AFTM"}, false, false, false},
             {{"--store", "Ouya"}, false, false, false},
         }) {
        SCOPED_TRACE(testing::PrintToString(test.options));
        Player player{fifthLaunch(test.options)};
        // Input opens 700 later where the title has the button for parents, 3805 against 3105.
        EXPECT_THAT(timeToInput(player), withinATickOf(test.hasForParents ? 3805 : 3105));
        player.wait(1s);
        EXPECT_EQ(player.sees("forParentsButton"), test.hasForParents);
        EXPECT_EQ(player.sees("promoTile"), test.hasTile);
        EXPECT_EQ(stateName(player), test.asksForARating ? "RateMenu" : "title");
        EXPECT_EQ(player.sees("playArrow"), !test.asksForARating);
    }
}

TEST(RatingWindow, ComesOnceOnEveryFifthLaunch) {
    Player player{fifthLaunch()};
    std::vector<int> launches;
    // The relaunch stands in the loop's own step, so the continue below still moves on to the next
    // launch and the counter keeps pace with the saved count.
    for (int launch = 5; launch <= 10; ++launch, player.relaunch()) {
        player.waitForInput();
        if (player.state() != ScreenState::RateMenu) continue;
        launches.push_back(launch);
        player.tap("closeCross");
        // Going on to the next screen and back shows that the window, once closed, does not return
        // within the same launch.
        tapWhenReady(player, "playArrow");
        tapWhenReady(player, "selectScreenBackButton");
        EXPECT_EQ(stateName(player), "title");
    }
    EXPECT_THAT(launches, ElementsAre(5, 10));
}

TEST(RatingWindow, NeverAsksOnACountOfNoneNorOnOneThatHasStopped) {
    struct Case {
        const char* name;
        Player::Setup setup;
        bool asksFirst;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"a fresh install", {.options = {"--platform", "iOS", "--muted"}}, false},
             {"a fifth launch counted late",
              {.options = {"--platform", "iOS", "--muted"}, .savedData = savedWith({{"appOpenNum", 4}})},
              true},
             {"launch 5", fifthLaunch(), true},
             {"a late fifth launch",
              {.savedData = savedWith({{"appOpenNum", highestLaunchCount - 6}})},
              true},
             {"a stopped count", {.savedData = savedWith({{"appOpenNum", highestLaunchCount}})}, false},
         }) {
        SCOPED_TRACE(test.name);
        Player player{test.setup};
        // The second launch must stay quiet in all cases: after a fifth launch comes the sixth,
        // and a fresh install has only reached its second.
        for (int launch = 1; launch <= 2; ++launch, player.relaunch()) {
            player.waitForInput();
            player.wait(2s);
            player.host().answerAlert(
                1);  // The mute warning, where there is one, answered after the title's check.
            player.wait(1s);
            EXPECT_EQ(stateName(player), test.asksFirst && launch == 1 ? "RateMenu" : "title") << launch;
        }
    }
}

TEST(RatingWindow, ATouchAcceptsClosesOrMissesByWhereItLands) {
    constexpr const char* accepts = "parentalGate";
    constexpr const char* closes = "title";
    constexpr const char* misses = "RateMenu";
    Player player{fifthLaunch()};
    // Neighbouring points pin the edges to one unit: 140 to the right of the middle still misses
    // and 141 closes. The accepting area reaches past the box at the bottom, so {0, 144} accepts
    // although {120, 141} already closes.
    for (const auto& [offset, state] : std::initializer_list<std::pair<Vec2, const char*>>{
             {{69, -99}, accepts},
             {{70, -99}, misses},
             {{69, -100}, misses},
             {{109, -59}, accepts},
             {{110, -59}, misses},
             {{109, -60}, misses},
             {{0, 144}, accepts},
             {{0, 145}, closes},
             {{-171, 0}, accepts},
             {{-173, 0}, closes},
             {{140, 0}, misses},
             {{141, 0}, closes},
             {{0, -150}, misses},
             {{0, -151}, closes},
             {{120, 140}, misses},
             {{120, 141}, closes},
             {{191, -168}, closes},   // On the button for parents,
             {{-214, -150}, closes},  // and on the promotion tile.
         }) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
        player.waitForInput();
        player.forget();
        player.tap(middle + offset);
        EXPECT_EQ(stateName(player), state);
        EXPECT_EQ(takeSounds(player), state == misses ? Names{} : Names{"click@8"});
        if (player.state() == ScreenState::RateMenu) continue;
        // An accepted or closed window is gone, so the count goes back to 4 and the relaunch
        // brings up the window for the next point. After a miss it is still open and needs none of
        // this.
        player.documents().write("savedData.txt", fifthLaunch().savedData.value());
        player.relaunch();
    }
}

TEST(RatingWindow, OpensTheReviewPageOnlyThroughTheGateAndThenNeverComesAgain) {
    Player player{fifthLaunch()};
    tapWhenReady(player, "Sure, I'll rate");
    tapWhenReady(player, "closeCross");
    EXPECT_EQ(stateName(player), "RateMenu");
    EXPECT_THAT(openedLinks(player), IsEmpty());

    player.tap("Sure, I'll rate");
    passGate(player);
    EXPECT_THAT(openedLinks(player), ElementsAre("https://example.org/plumora/google-play/review"));
    EXPECT_EQ(stateName(player), "title");
    EXPECT_TRUE(player.sees("playArrow"));

    // Starting from the saved file keeps what passing the gate has stored. With the count at 9 the
    // next launch is the tenth, which would ask again if the window had merely been closed.
    nlohmann::json saved = savedFile(player);
    saved["appOpenNum"] = 9;
    player.documents().write("savedData.txt", saved.dump());
    player.relaunch();
    player.waitForInput();
    EXPECT_EQ(stateName(player), "title");
}

TEST(RatingWindow, OfAControllersKeysOnlyButtonBClosesIt) {
    Player player{fifthLaunch({"--store", "Chrome"})};
    player.waitForInput();
    player.forget();
    for (const char* key : {"buttonA", "menu", "back"}) player.press(key);
    EXPECT_EQ(stateName(player), "RateMenu");
    player.press("buttonB");
    EXPECT_EQ(stateName(player), "title");
    EXPECT_THAT(takeSounds(player), ElementsAre("click@29", "click@8"));
    EXPECT_THAT(timeToInput(player), withinATickOf(100));
}

}  // namespace
}  // namespace plumora
