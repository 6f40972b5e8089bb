/*
 * Decides whether this launch asks for a review, builds the window that asks, and judges the
 * touches on it. isDue comes first, then initRateUpfront, which builds everything hidden and fades
 * it in after a delay. The buttons report only which node was touched; the title menu passes the
 * position to accepts or dismisses for the verdict.
 */
#include "menus/title/rating_window.h"

#include "parents/gate/dialog_panel.h"

namespace plumora {
namespace {

constexpr int showRateOnStart = 5;

constexpr Duration openDelay = 500ms;
constexpr Duration fadeInTime = 1100ms;
constexpr Duration fadeOutTime = 400ms;

constexpr Picture buttonPlate{"Images/UI/buttonPlate.png", {304, 84}};
constexpr Color plateBlue{0, 180, 255};
constexpr Label messageLabel{.position = center + Vec2{5, -40}, .size = 14, .wrapWidth = 280};
constexpr Label buttonLabel{.position = center + Vec2{0, 94}, .size = 30, .androidLift = 69};

constexpr const char* message =
    "Dear teachers and parents,\n\n"
    "Taking a few seconds to rate Plumora is very important to us. "
    "It allows us to continually improve the app and helps others make an informed decision.\n\n"
    "How about telling us what you think?";

// The two accepting boxes overlap to form an L that leaves out the panel's upper right. A touch 90
// right of the centre and 80 above it misses both, being past 70 in the tall one and above 60 in
// the wide one. At the centre's height the same x is accepted.
constexpr Rect tallRateBox{0, halfH - 100, halfW + 70, halfH + 145};
constexpr Rect wideRateBox{0, halfH - 60, halfW + 110, halfH + 145};
// The close mark is centred 160 right of the middle, beyond this box's right edge at 140, so a
// touch there closes the window.
constexpr Rect stayOpenBox{halfW - 170, halfH - 150, halfW + 140, halfH + 140};

/// Every fifth launch asks, but not once the count has stopped at its highest: from then on it would ask at
/// every launch.
bool isRatingLaunch(int launch) {
    return launch > 0 && launch < highestLaunchCount && launch % showRateOnStart == 0;
}

}  // namespace

// With four launches counted and this one still uncounted, the sum is 5 and the window is due. An
// unset showRateUpfront counts as no, so the title screen fills it in before asking.
bool RatingWindow::isDue() const {
    const SavedData& savedData = shell_.savedData();
    // While the mute warning waits for its answer, this launch has not been counted yet.
    const int launch = savedData.appOpenNum + (shell_.launchCounted ? 0 : 1);
    return isRatingLaunch(launch) && savedData.showRateUpfront == true && shell_.variant.promoEnabled &&
           !shell_.variant.isCursorBuild();
}

void RatingWindow::initRateUpfront() {
    const Node window = shell_.layers.rateWindowGroup.hide().toFront();
    const Node backdrop = window.addImage(Picture{backdropFile, {wideW, screenH}}).setPosition(center);
    shell_.buttons.connect(backdrop, {ButtonName::RateExit});
    // The whole panel is the button. The plate, the close mark and the texts added after it are
    // not connected to anything.
    shell_.buttons.connect(addDialogPanel(window, 0.75), {ButtonName::RateApp});
    window.addImage(buttonPlate).setPosition(center + Vec2{0, 92}).setTint(plateBlue);
    addCloseMark(window);
    shell_.fonts.addLabel(window, message, messageLabel);
    shell_.fonts.addLabel(window, "Sure, I'll rate", buttonLabel);
    scope_.after(openDelay, [this] { openRateUpfront(); });
}

void RatingWindow::fadeOut() {
    scope_.tween(shell_.layers.rateWindowGroup, {.alpha = 0, .time = fadeOutTime});
}

bool RatingWindow::accepts(Vec2 touch) {
    return tallRateBox.encloses(touch) || wideRateBox.encloses(touch);
}

bool RatingWindow::dismisses(Vec2 touch) {
    return !stayOpenBox.contains(touch);
}

void RatingWindow::noteReviewed(SaveData& saveData) {
    saveData.savedData.showRateUpfront = false;
    saveData.save();
}

void RatingWindow::openRateUpfront() {
    shell_.screen.ratingWindowOpened();
    scope_.tween(shell_.layers.rateWindowGroup, fadeIn(fadeInTime));
}

}  // namespace plumora
