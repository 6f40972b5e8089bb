/*
 * Checks on which launches the rating alert comes and what its answers do. promptedLaunches runs
 * countLaunch alone on saved data, while the second test answers the prompts through Player, one
 * launch for each button.
 */
#include "parents/alert_link.h"

#include <gtest/gtest.h>

#include "support/player/traces.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> promptedLaunches(const RatePromptValues& values, SavedData savedData = {}) {
    std::vector<int> launches;
    for (int launch = 0; launch < 40; ++launch) {
        if (countLaunch(savedData, values)) launches.push_back(savedData.appOpenNum);
    }
    return launches;
}

TEST(RatePrompt, ComesAtItsFrequencyUpToItsIterations) {
    EXPECT_THAT(promptedLaunches({}), IsEmpty());
    EXPECT_THAT(promptedLaunches({.frequency = 5}), ElementsAre(5, 10, 15));
    EXPECT_THAT(promptedLaunches({.frequency = 1}), ElementsAre(1, 2, 3));
    EXPECT_THAT(promptedLaunches({.frequency = 4, .iterations = 1}), ElementsAre(4));
    // A first prompt moved to launch 7 is followed by 12 and no third, although a fresh count gets
    // three. A count already at 12 gets none, not even at 15.
    EXPECT_THAT(promptedLaunches({.frequency = 5}, {.appOpenNum = 4, .showPopupAt = 7}), ElementsAre(7, 12));
    EXPECT_THAT(promptedLaunches({.frequency = 5}, {.appOpenNum = 12}), IsEmpty());
}

TEST(RatePrompt, OnlyYesOpensTheReviewPageAndNoAnswerChangesTheCadence) {
    constexpr int unanswered = 0;
    constexpr int no = 1;
    constexpr int yes = 2;
    Player player{{.ratePrompt = {.frequency = 1}}};
    for (const int button : {unanswered, yes, no}) {
        player.waitForInput();
        EXPECT_THAT(player.logged(JournalEntry::Kind::Alert), ElementsAre(RatePromptValues{}.description));
        player.host().answerAlert(button);
        EXPECT_EQ(openedLinks(player),
                  Names(button == yes, "https://example.org/plumora/google-play/review"));
        EXPECT_NE(savedFile(player)["showRateUpfront"], false);
        player.relaunch();
    }
    // A frequency of 1 prompts on the first three launches, one for each answer above, so the
    // fourth is the first without an alert.
    player.waitForInput();
    EXPECT_THAT(player.logged(JournalEntry::Kind::Alert), IsEmpty());
}

}  // namespace
}  // namespace plumora
