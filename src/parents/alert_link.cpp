/*
 * Counts launches and shows the review alert when the count meets the scheduled one.
 */
#include "parents/alert_link.h"

#include <algorithm>

namespace plumora {
namespace {

// Matches the order in which newLaunch lists the buttons, with yes second.
constexpr int yesButtonNumber = 2;

}  // namespace

bool countLaunch(SavedData& savedData, const RatePromptValues& values) {
    if (savedData.showPopupAt == 0) savedData.showPopupAt = values.frequency;
    savedData.appOpenNum = std::min(savedData.appOpenNum + 1, highestLaunchCount);
    // With a frequency of 10 and 3 iterations the prompt is due at launches 10, 20 and 30. The
    // schedule then moves on to 40, which is past the limit of 30, so it stays silent.
    const bool isDue = savedData.appOpenNum == savedData.showPopupAt &&
                       savedData.appOpenNum <= values.frequency * values.iterations;
    if (isDue) savedData.showPopupAt += values.frequency;
    return isDue;
}

void AlertLink::newLaunch(const RatePromptValues& values, Callback openReviewPage) {
    if (!countLaunch(saveData_.savedData, values)) return;
    alerts_.show(scope_, {values.title, values.description, {values.noButton, values.yesButton}},
                 [this, openReviewPage = std::move(openReviewPage)](int button) {
                     // Either answer saves the count and the new schedule, before the review page
                     // can open.
                     saveData_.save();
                     if (button == yesButtonNumber) openReviewPage();
                 });
}

}  // namespace plumora
