/*
 * Works the rows of the parents' menu by touch and checks the outcome in the saved file, in the
 * pictures on screen and in the sounds. Rows are found by their label, and the touch goes to the
 * control on the same height. Several tests start from a prepared save, while others begin fresh
 * and relaunch or delete the file to prove that a change was really written.
 */
#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "support/player/routes.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The label gives only the height; x is fixed at the column of the controls, so this holds for
// rows whose control lies there.
Vec2 controlOf(const Player& player, std::string_view label) {
    return {400, player.get(label).centre.y};
}

/// Music, voice, sound effects and promotions.
Names switchPictures(const Player& player) {
    // The pictures come in scene order, which the tests take to be the order of the rows, so a
    // result is compared by position.
    Names pictures;
    for (const SceneNode& node : player.scene()) {
        if (const std::string stem = stemOf(node.image); stem == "onButton" || stem == "offButton")
            pictures.push_back(stem);
    }
    return pictures;
}

TEST(ParentsMenu, EachChangeIsSavedAtOnceAndKeptOverARelaunch) {
    Player player;
    openParentsMenu(player);
    for (const auto& [label, field] : {std::pair{"Music", "enableMusic"},
                                       {"Voice", "enableVoice"},
                                       {"Sound Effects", "enableSounds"},
                                       {"Promos", "enablePromo"}}) {
        const Vec2 control = controlOf(player, label);
        // The file is read while the finger is still down: the change is saved when the touch
        // begins, not when it ends.
        player.touch(TouchPhase::Began, control);
        EXPECT_EQ(savedFile(player)[field], false) << label;
        player.touch(TouchPhase::Moved, control);
        player.touch(TouchPhase::Ended, control);
    }
    // A fresh save has no limit, and the first tap gives 1, so twelve taps give 12.
    for (int seconds = 0; seconds < 12; ++seconds) player.tap("plus");

    player.relaunch();
    openParentsMenu(player);
    EXPECT_EQ(switchPictures(player), Names(4, "offButton"));
    EXPECT_TRUE(player.sees("12"));

    pressBack(player);
    player.waitForInput();
    EXPECT_FALSE(player.sees("promoTile") || player.sees("Music"));
    chooseGame(player, {});
    // The music is started even when switched off and is merely at volume 0, so it stays in the
    // log. The clicks and voices of the menus passed on the way are missing from it.
    EXPECT_THAT(takeSounds(player), ElementsAre("introMenu@1"));
}

TEST(ParentsMenu, EveryTouchEventOnAControlSavesButOnlyItsBeginningChangesIt) {
    Player player;
    openParentsMenu(player);
    const std::filesystem::path file = player.documents().path() / "savedData.txt";
    // The first tuple sets the types for the whole list. Wrapping false as json lets the number 1
    // stand in the same place.
    for (const auto& [control, field, changed] :
         {std::tuple{controlOf(player, "Voice"), "enableVoice", nlohmann::json(false)},
          {player.get("plus").centre, "equationTimeLimit", 1}}) {
        SCOPED_TRACE(field);
        player.forget();
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            // With the file gone, reading it back succeeds only if this very event wrote it. The
            // value must stay the same after Moved and Ended, so a second flip or a limit of 2
            // would fail.
            std::filesystem::remove(file);
            player.touch(phase, control);
            EXPECT_EQ(savedFile(player)[field], changed);
        }
        EXPECT_THAT(takeSounds(player), ElementsAre("click@29"));
    }
}

TEST(ParentsMenu, TheSwitchesTakeEffectAtOnce) {
    // Switches that this save does not name come up off, although in a fresh save they are on.
    Player player{{.savedData = R"({"enableMusic": false, "enableVoice": true})"}};
    openParentsMenu(player);
    EXPECT_THAT(switchPictures(player), ElementsAre("offButton", "onButton", "offButton", "offButton"));
    player.forget();

    // The tap that turns the effects on is itself silent; the taps after it click.
    player.tap(controlOf(player, "Sound Effects"));
    EXPECT_THAT(takeSounds(player), IsEmpty());
    // The first tap turns the music on and the second off. Only the volume of channel 1 changes,
    // while the same music plays on.
    for (const double volume : {1, 0}) {
        player.tap(controlOf(player, "Music"));
        EXPECT_EQ(player.channel(1).value().volume, volume);
        EXPECT_THAT(takeSounds(player), ElementsAre("click@29")) << "the music is not started again";
    }
    player.tap(controlOf(player, "Promos"));
    tapWhenReady(player, "selectScreenBackButton");
    EXPECT_TRUE(player.sees("promoTile"));
}

TEST(ParentsMenu, TheTimeLimitStopsAtBothEnds) {
    struct Case {
        int start;
        const char* sign;
        std::vector<int> limits;
    };
    // The value -1 means no limit, and 0 is skipped both ways: up from -1 comes 1, and down from 2
    // come 1, -1 and -1 again. At the top, 98 goes to 99 and stays.
    for (const Case& test : std::initializer_list<Case>{
             {-1, "plus", {1, 2}}, {98, "plus", {99, 99}}, {2, "minus", {1, -1, -1}}}) {
        Player player{{.savedData = savedWith({{"equationTimeLimit", test.start}})}};
        openParentsMenu(player);
        for (const int limit : test.limits) {
            player.tap(test.sign);
            EXPECT_EQ(savedFile(player)["equationTimeLimit"], limit);
            EXPECT_EQ(player.sees("∞"), limit == -1);
            // For no limit this also makes sure that the raw "-1" is not shown.
            EXPECT_EQ(player.sees(std::to_string(limit)), limit != -1);
        }
    }
}

TEST(ParentsMenu, TheLinkRowsOpenTheStoresPages) {
    struct Case {
        const char* store;
        std::string site;
        const char* click;
    };
    // The store decides the site for two of the rows and the channel of the click; the privacy
    // page is the same for both.
    for (const Case& test : {Case{"Amazon", "https://example.org/plumora/amazon", "click@0"},
                             Case{"Mac", "https://example.org/plumora/mac", "click@29"}}) {
        Player player{{.options = {"--store", test.store}}};
        openParentsMenu(player);
        player.forget();
        for (const char* row : {"More Apps", "Privacy Policy", "Write a Review"})
            player.tap(controlOf(player, row));
        EXPECT_THAT(
            openedLinks(player),
            ElementsAre(test.site + "/more", "https://example.org/plumora/privacy", test.site + "/review"));
        EXPECT_EQ(takeSounds(player), Names(3, test.click));
        // Checked after the three taps together, so it does not tell which row cleared the flag.
        EXPECT_EQ(savedFile(player)["showRateUpfront"], false);
    }
}

TEST(ParentsMenu, SomeBuildsHaveFewerLinkRows) {
    // Neither build offers the review row. The switches are counted as well, since they must not
    // go with the links.
    for (const auto& [options, rows] :
         {std::pair{Names{"--store", "Samsung"}, 2}, {Names{"--edition", "free-time"}, 0}}) {
        Player player{{.options = options}};
        openParentsMenu(player);
        EXPECT_EQ(player.findAll("goButton").size(), rows);
        EXPECT_FALSE(player.sees("Write a Review"));
        EXPECT_EQ(switchPictures(player).size(), 4);
    }
}

}  // namespace
}  // namespace plumora
