/*
 * Builds the title's buttons hidden and runs their entrances and exits. title moves the band
 * first, and its callback titleAnimation2 brings the rest. If the rating window is due, the logo
 * and the arrow wait until closeRateUpfront shows them. closeMenu sends everything out again and
 * stops the arrow's sway.
 */
#include "menus/title/title_screen.h"

#include <cmath>

#include "shell/motions.h"
#include "shell/pictures.h"

namespace plumora {
namespace {

constexpr Picture logoWithDivision{"Images/UI/playButtonColorLogo.png", {272, 252}};
constexpr Picture logoWithoutDivision{"Images/UI/playButtonColorLogo2.png", {348, 237}};
constexpr Vec2 logoPosition{halfW - 2, screenH / 2.3 + 3.5};

constexpr Picture forParentsPicture{"Images/UI/forParentsButton.png", {115, 75}};
constexpr Vec2 forParentsCornerOffset{-65, 24};
// Parked 400 beyond the screen's nominal width, from where the button slides in to its corner and
// back.
constexpr double forParentsParkedX = screenW + 400;

constexpr double playArrowMargin = 60;
constexpr double playArrowY = screenH / 2.25;
constexpr double floatRangeArrow = 2.5;
constexpr double swayFramesPerRadian = 30;

constexpr Duration earlyLogoTime = 900ms;
constexpr Duration earlyForParentsTime = 1100ms;
constexpr Duration ratingCloseLockTime = 100ms;

}  // namespace

TitleScreen::TitleScreen(Shell& shell, Zandrel& zandrel)
    : shell_(shell),
      scope_(shell.timeline),
      promo_(shell, zandrel),
      ratingWindow_(shell),
      forParentsButtonX_(shell.metrics.safeTopRight.x + forParentsCornerOffset.x),
      playArrowX_(shell.metrics.safeTopRight.x - playArrowMargin) {
    const auto add = [&shell](Picture picture, Vec2 position, ButtonName name) {
        return shell.buttons.connect(shell.layers.stage.addImage(picture).setPosition(position).hide(),
                                     {name});
    };
    const double forParentsY = shell.metrics.safeTopRight.y + forParentsCornerOffset.y;
    playLogoButton_ = add(shell.variant.showSubtraction ? logoWithDivision : logoWithoutDivision,
                          logoPosition, ButtonName::Play);
    forParentsButton_ = add(forParentsPicture, {forParentsParkedX, forParentsY}, ButtonName::OpenParentsMenu);
    playArrow_ = add(playArrowPicture, {playArrowX_, playArrowY}, ButtonName::Play);
}

void TitleScreen::title() {
    shell_.screen.titleComing(scope_);
    shell_.band.toBack();  // A game leaves it in front, where it would cut off the foot of the logo.
    shell_.band.moveMid([this] { titleAnimation2(); });
}

// The arrow is left out: it comes with showPlayButtons after the band has moved. The tweens that
// follow in titleAnimation2 aim at the same end values, so they agree with these.
void TitleScreen::returnEarly() {
    promo_.slideInPromo();
    scope_.tween(playLogoButton_, fadeIn(earlyLogoTime));
    scope_.tween(forParentsButton_, {.x = forParentsButtonX_, .alpha = 1, .time = earlyForParentsTime});
}

void TitleScreen::closeMenu() {
    scope_.tween({playLogoButton_, playArrow_}, fadeOut());
    scope_.tween(forParentsButton_, {.x = forParentsParkedX, .alpha = 0});
    // The sway runs every frame until cancelled, even when the arrow has faded out.
    playArrowSway_.cancel();
    promo_.slideOutPromo();
}

void TitleScreen::closeRateUpfront() {
    shell_.screen.ratingWindowClosing(scope_, ratingCloseLockTime);
    showPlayButtons();
    ratingWindow_.fadeOut();
}

void TitleScreen::titleAnimation2() {
    if (shell_.variant.isCursorBuild()) {
        // No corner button slides in on this build, so there is no tween whose end could report
        // the arrival.
        shell_.screen.titleArrived();
    } else {
        promo_.slideInPromo();
        scope_.tween(forParentsButton_, {.x = forParentsButtonX_, .alpha = 1},
                     [this] { shell_.screen.titleArrived(); });
    }

    auto& showRateUpfront = shell_.savedData().showRateUpfront;
    // An unset choice becomes yes, while a no from an earlier review stays. This must come before
    // isDue, which takes unset for no.
    showRateUpfront = showRateUpfront.value_or(true);
    // The exchange uses up the flag on the first title, whether or not the window is due, so later
    // returns to the title in the same run do not ask.
    if (std::exchange(appStart_, false) && ratingWindow_.isDue()) {
        ratingWindow_.initRateUpfront();
    } else {
        showPlayButtons();
    }
}

void TitleScreen::showPlayButtons() {
    scope_.tween({playLogoButton_, playArrow_}, fadeIn());
    playArrowSway_ = scope_.everyFrame([this] { playArrowFloat(); });
}

void TitleScreen::playArrowFloat() {
    // The arrow swings 2.5 to either side of its place. A full swing takes 2π times 30, about 188
    // frames. The count is never reset, so the sway goes on from where closeMenu stopped it.
    playArrow_.setX(playArrowX_ + floatRangeArrow * std::sin(++playArrowFrame_ / swayFramesPerRadian));
}

}  // namespace plumora
