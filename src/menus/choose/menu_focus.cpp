/*
 * Moves a focus frame between the buttons of a page by following the page's links. One index_
 * picks the button data, the display node and the links alike. Each move speaks the new name and
 * runs a short pulse in its own scope, while the slower breathing of the frame runs in scope_.
 */
#include "menus/choose/menu_focus.h"

#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Duration cursorButtonScaleUpTime = 140ms;
constexpr Duration cursorButtonScaleDownTime = 70ms;

constexpr Duration breathTime = 1000ms;
constexpr double faintestAlpha = 0.5;

}  // namespace

MenuFocus::MenuFocus(Shell& shell, const ChoosePage& page, std::vector<Node> buttons)
    : shell_(shell),
      page_(page),
      buttons_(std::move(buttons)),
      scope_(shell.timeline),
      pulse_(&scope_),
      sprite_(scope_.own(shell.layers.stage.addGroup().hide())) {
    frameFocused();
    scope_.after(slideTime, [this] { shell_.sounds.play(focused().voice, page_.channels.firstFocus); });
    menuCursorFadeTrans_ =
        scope_.tween(sprite_, {.alpha = 1, .delay = slideTime}, [this] { fadeOutCursor(); });
    scope_.listen(shell.keys.pressed, [this](Key key) { trackMenuCursor(key); });
}

void MenuFocus::trackMenuCursor(Key key) {
    const auto direction = directionOf(key);
    if (!direction || !shell_.screen.buttonsActive()) return;
    // Links count from 1 and index_ from 0: from index 0, a link to 2 moves to index 1. A link of
    // 0 moves nothing, but the move sound still plays. The page needs one set of links for every
    // button, as the lookup is unchecked.
    if (const int number = page_.focusOrder[index_].toward(*direction)) moveTo(number - 1);
    shell_.sounds.playCursorMove();
}

void MenuFocus::moveTo(int index) {
    // This must come before index_ changes, since it resets the button that is being left.
    // Otherwise a quick second move would leave that button enlarged.
    endPulse();
    index_ = index;
    frameFocused();
    shell_.sounds.play(focused().voice, page_.channels.focusMove);
    if (page_.isGrid) {
        // On a grid the breathing stops here and starts again when the shrink has ended; on other
        // pages it runs on through the pulse.
        menuCursorFadeTrans_.cancel();
        sprite_.show();
    }
    pulse();
}

void MenuFocus::frameFocused() {
    sprite_.removeChildren();
    sprite_.addImage(focused().shape.focusFrame);
    sprite_.setPosition(focused().position).setScale(focused().shape.scale);
}

void MenuFocus::pulse() {
    // The pulse scale is a target, not a factor on the button's own scale: with the defaults a
    // button grows from 1 to 1.125 and returns to 1.
    const Tween grow{.scale = focused().shape.pulseScale, .time = cursorButtonScaleUpTime};
    pulse_.tween(buttons_[index_], grow);
    pulse_.tween(sprite_, grow, [this] { shrink(); });
}

void MenuFocus::shrink() {
    const Tween back{.scale = focused().shape.scale, .time = cursorButtonScaleDownTime, .ease = Ease::InExpo};
    pulse_.tween(buttons_[index_], back);
    pulse_.tween(sprite_, back, [this] {
        if (page_.isGrid) fadeOutCursor();
    });
}

void MenuFocus::endPulse() {
    pulse_.clear();
    // Clearing the scope stops a tween halfway, so the scale is set outright. The destructor comes
    // here too, and the button slides away at its normal size.
    buttons_[index_].setScale(focused().shape.scale);
}

void MenuFocus::fadeOutCursor() {
    // Each fade starts the other when it ends, so a full breath from 1 to 0.5 and back takes two
    // seconds. The handle is renewed every time, so a cancel reaches the half that is running.
    menuCursorFadeTrans_ =
        scope_.tween(sprite_, {.alpha = faintestAlpha, .time = breathTime, .ease = Ease::Linear},
                     [this] { fadeInCursor(); });
}

void MenuFocus::fadeInCursor() {
    menuCursorFadeTrans_ = scope_.tween(sprite_, {.alpha = 1, .time = breathTime, .ease = Ease::Linear},
                                        [this] { fadeOutCursor(); });
}

}  // namespace plumora
