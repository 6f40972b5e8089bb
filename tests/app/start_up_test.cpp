/*
 * Plays the first seconds of the game on a simulated clock and checks what is seen, heard and
 * saved. It follows the logo and title to the moment input is taken, then the menu music, the mute
 * warning with its effect on the count of launches, and folders that cannot be written. Player
 * stands for one installation: relaunch() starts the game again on the same saved data.
 */
#include <gtest/gtest.h>

#include "support/player/routes.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Names alerts(Player& player) {
    return player.logged(JournalEntry::Kind::Alert);
}

// Takes a moment on the player's clock, not a length of time. Calls must go forward, because the
// wait is the difference: from 550 ms, a moment of 1100 ms waits 550 ms.
void waitTill(Player& player, Duration moment) {
    player.wait(moment - player.now());
}

TEST(StartUp, TheLogoComesAndGoesAndThenTheTitleArrives) {
    for (const char* edition : {"free", "free-time"}) {
        SCOPED_TRACE(edition);
        Player player{{.options = {"--edition", edition}}};
        // The clip's name and its channel: introMenu on channel 1, the menu music's.
        EXPECT_THAT(takeSounds(player), ElementsAre("introMenu@1"));
        waitTill(player, 550ms);
        // Half the time to 1100 ms gives half the opacity, so the logo fades in evenly.
        EXPECT_NEAR(player.get("logo").alpha, 0.5, 0.001);
        waitTill(player, 1100ms);
        EXPECT_EQ(player.get("logo").alpha, 1);
        // Nothing is written while the logo fades in; 5 ms later the file is there, with the first
        // launch counted.
        EXPECT_FALSE(player.documents().list().contains("savedData.txt"));
        waitTill(player, 1105ms);
        EXPECT_EQ(savedFile(player)["appOpenNum"], 1);

        waitTill(player, 2204ms);
        EXPECT_TRUE(player.sees("logo"));
        EXPECT_EQ(player.get("underlineWide").centre.y, 842);
        waitTill(player, 3105ms);
        EXPECT_FALSE(player.sees("logo") || player.sees("playArrow"));
        EXPECT_THAT(player.get("underlineWide").centre, isAt({256, 505.26}));

        // Two looks 1 ms apart pin down the moment at which input begins, so a change to any
        // earlier step of the sequence shows here.
        waitTill(player, 3804ms);
        EXPECT_FALSE(player.takesInput());
        waitTill(player, 3805ms);
        EXPECT_TRUE(player.takesInput());
        EXPECT_THAT(player.get("forParentsButton").centre, isAt({447, 24}));
        EXPECT_THAT(player.logged(JournalEntry::Kind::Missing), IsEmpty());
    }
}

TEST(StartUp, OnlyMusicThatWasSwitchedOffStartsUnheard) {
    const auto volumeWith = [](const nlohmann::json& enableMusic) {
        // value() throws when nothing plays on the channel, so the test also proves that music
        // switched off is running, at volume 0. The temporary player lives until the volume has
        // been read.
        return Player{{.savedData = savedWith({{"enableMusic", enableMusic}})}}.channel(1).value().volume;
    };
    EXPECT_EQ(volumeWith(false), 0);
    EXPECT_EQ(volumeWith(true), 1);
    // A saved null is not a switch turned off, so the music is heard.
    EXPECT_EQ(volumeWith(nullptr), 1);
}

// Three launches in a row, beginning from a count of 1. The first leaves the warning unanswered
// and the count stays 1; the second answers it and the count becomes 2; the third shows no warning
// and counts to 3.
TEST(StartUp, TheMuteWarningHoldsUpTheCountAndComesUntilItIsAnswered) {
    Player player{{.options = {"--platform", "iOS", "--muted"}, .savedData = savedWith({{"appOpenNum", 1}})}};
    player.waitForInput();
    EXPECT_THAT(alerts(player), ElementsAre(testing::StartsWith("This app will be silent")));
    EXPECT_EQ(savedFile(player)["appOpenNum"], 1);

    player.relaunch();
    player.waitForInput();
    // An assertion, because the counts below mean nothing if there was no warning to answer.
    ASSERT_TRUE(player.host().answerAlert(1));
    EXPECT_EQ(savedFile(player)["appOpenNum"], 2);

    player.relaunch();
    player.waitForInput();
    EXPECT_THAT(alerts(player), IsEmpty());
    EXPECT_EQ(savedFile(player)["appOpenNum"], 3);
}

TEST(StartUp, WithTheMuteSwitchOffTheWarningIsKeptForLater) {
    Player player{{.options = {"--platform", "iOS"}}};
    player.waitForInput();
    EXPECT_THAT(alerts(player), IsEmpty());
    EXPECT_EQ(savedFile(player)["appOpenNum"], 1);
    // Still set, so the warning can come at a later launch when the device is muted.
    EXPECT_EQ(savedFile(player)["audioAlertEnabled"], true);
}

TEST(StartUp, TheGameIsPlayedEvenWhereNothingCanBeSaved) {
    // /dev/null is a device and not a folder, so nothing can be created beneath it, whatever
    // rights the user has.
    Player player{{.options = {"--documents", "/dev/null/documents"}}};
    startGame(player, {});
    EXPECT_EQ(stateName(player), "game");
}

TEST(StartUp, SettingsThatCannotBeKeptAreReportedOnceInOneLine) {
    // A fresh folder has nothing to move aside, and says nothing.
    for (const std::string folder : {"", "/proc/plumora", "/dev/null/documents"}) {
        SCOPED_TRACE(folder);
        testing::internal::CaptureStderr();
        {
            // The inner block ends the game before the captured text is read, so anything reported
            // on the way out is counted as well.
            Player player{{.options = folder.empty() ? Names{} : Names{"--documents", folder}}};
            openParentsMenu(player);
            player.tap("plus");
            // The new value holds for this run even where it could not be written.
            EXPECT_TRUE(player.sees("1"));
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  folder.empty() ? ""
                                 : "plumora: cannot write to " + folder +
                                       ", so the settings last only until the game ends\n");
    }
}

}  // namespace
}  // namespace plumora
