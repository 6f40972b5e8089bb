/*
 * Routes touches and keys to the menu or game that owns the current screen state. Keys are first
 * turned into buttons, so both kinds of input end in the same press and are dropped alike while
 * buttons are inactive. The rating window is the exception: it takes touches with their position,
 * and one key dismisses it directly. The callbacks given to the menus join them into a loop from
 * title to choose screens or parents menu and back.
 */
#include "menus/dispatcher.h"

namespace plumora {

Dispatcher::Dispatcher(Shell& shell, GameFlow& gameFlow, ParentalGate& gate, Zandrel& zandrel, Links& links)
    : shell_(shell),
      gameFlow_(gameFlow),
      scope_(shell.timeline),
      title_(shell, zandrel, gate, links, [this] { choose_.openTop(); }),
      parentsMenu_(shell, links, zandrel.settings().links, [this] { title_.showAgain(); }),
      choose_(shell, gameFlow, [this] { title_.show(); }) {
    // Added before any game's listener, so a back key has ended the game before the game could hear it.
    scope_.listen(shell.keys.pressed, [this](Key key) { keyPressed(key); });
}

void Dispatcher::buttonTouched(Button button, TouchEvent& touch) {
    // Marked before the early return, so back counts as handled in every phase of the touch and
    // also while buttons are inactive.
    if (button.name == ButtonName::Back && shell_.variant.handlesBack()) touch.handled = true;
    if (touch.phase != TouchPhase::Began || !shell_.screen.buttonsActive()) return;

    if (shell_.screen.currentState() == ScreenState::RateMenu) {
        title_.touchRatingWindow(button.name, touch.position);
    } else if (button.name == ButtonName::Range) {
        // With a focus frame, a touch on any range button presses the framed one instead. Without
        // a frame the touched button stands.
        press(choose_.focusedButton().value_or(button));
    } else {
        press(button);
    }
}

void Dispatcher::goToScene(GateTarget target) {
    switch (target) {
        case GateTarget::ParentsMenu:
            title_.hide();
            parentsMenu_.open();
            break;
        case GateTarget::Promo: title_.followPromo(); break;
        case GateTarget::RateApp: title_.rateApp(); break;
    }
}

void Dispatcher::keyPressed(Key key) {
    if (!shell_.screen.buttonsActive()) return;
    // Tested before the key becomes a button, because a Back press in this state would only click.
    if (shell_.screen.currentState() == ScreenState::RateMenu && key == Key::ButtonB) {
        title_.dismissRatingWindow();
    } else if (const auto button = buttonForKey(key)) {
        press(*button);
    }
}

std::optional<Button> Dispatcher::buttonForKey(Key key) const {
    // This comes first, so on the title every key means play, back keys included.
    if (shell_.screen.currentState() == ScreenState::Title) return Button{ButtonName::Play};
    if (isBackKey(key)) return Button{ButtonName::Back};
    // The game is asked before the choose screens, so a key it claims never reaches them.
    if (const auto name = gameFlow_.buttonForKey(key)) return Button{*name};
    return choose_.buttonForKey(key);
}

void Dispatcher::press(Button button) {
    switch (shell_.screen.currentState()) {
        case ScreenState::Title: title_.press(button.name); break;
        case ScreenState::ParentsMenu: parentsMenu_.press(button.name); break;
        case ScreenState::Game: gameFlow_.press(button.name); break;
        case ScreenState::RateMenu:
        case ScreenState::ParentalGate:
            // Over the rating window and the gate, back only clicks.
            if (button.name == ButtonName::Back) shell_.sounds.playClick();
            break;
        // Takes the choose screens and every other state without a case above.
        default: choose_.press(button); break;
    }
}

}  // namespace plumora
