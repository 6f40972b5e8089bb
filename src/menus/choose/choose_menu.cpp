/*
 * Turns presses on the choose screens into one growing GameSelection and moves between the
 * screens. A press goes back, goes home or makes a choice; the rules in screen_flow name the next
 * screen and ChooseScreens slides it in. A choice that leads to the game closes the screens and,
 * after a delay, begins the game with the selection gathered so far. The selection outlives each
 * game, so the way back can rebuild a screen from it.
 */
#include "menus/choose/choose_menu.h"

#include "menus/choose/screen_flow.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Duration menuMusicFadeTime = 1000ms;
constexpr Duration introDelayAfterRange = 1100ms;

}  // namespace

ChooseMenu::ChooseMenu(Shell& shell, GameFlow& gameFlow, Callback toTitle)
    : shell_(shell),
      gameFlow_(gameFlow),
      toTitle_(std::move(toTitle)),
      scope_(shell.timeline),
      screens_(shell) {}

void ChooseMenu::openTop() {
    screens_.open(topScreen(shell_.variant.showSubtraction), selection_, Heading::Forward);
}

void ChooseMenu::press(Button button) {
    const bool showSubtraction = shell_.variant.showSubtraction;
    if (button.name == ButtonName::Back) {
        goBackTo(screenBefore(shell_.screen.currentState(), selection_, showSubtraction));
    } else if (button.name == ButtonName::MenuHome) {
        goBackTo(topScreen(showSubtraction));
    } else {
        choose(button);
    }
    shell_.sounds.playClick();
}

std::optional<Button> ChooseMenu::buttonForKey(Key key) const {
    const ScreenState state = shell_.screen.currentState();
    // On the top screen the menu key yields no button, since home would lead to the screen already
    // shown.
    if (key == Key::Menu && isChooseScreen(state) && state != topScreen(shell_.variant.showSubtraction)) {
        return Button{ButtonName::MenuHome};
    }
    // On a build without a focus frame even a selecting key gives nothing, because focusedButton
    // is empty there.
    const bool selects = key == Key::ButtonA || (key == Key::Select && shell_.variant.myData.isFireTV);
    return selects ? focusedButton() : std::nullopt;
}

void ChooseMenu::returnFromGame(GameExit exit) {
    const ScreenState screen =
        exit == GameExit::Back ? ScreenState::Range : topScreen(shell_.variant.showSubtraction);
    // Practice follows the choose-game screen directly, which has been waiting on the left since.
    const bool waitsOnTheLeft =
        screen == ScreenState::ChooseGame && selection_.gameplayGame == GameGroup::Practice;
    screens_.open(screen, selection_, waitsOnTheLeft ? Heading::Backward : Heading::Forward);
}

void ChooseMenu::choose(Button button) {
    const std::optional<ScreenState> next = applyChoice(button, selection_);
    // An unlisted button or a range id out of bounds ends here: no name is spoken and no screen
    // moves, though press still plays its click.
    if (!next) return;
    // The focus frame has spoken the name already.
    if (!shell_.variant.isCursorBuild()) screens_.speakName(button);
    if (*next == ScreenState::Game) {
        startGame();
    } else {
        screens_.open(*next, selection_, Heading::Forward);
    }
}

void ChooseMenu::startGame() {
    // From the range screen the wait is 1100 ms, from any other it is slideTime. The state is read
    // before gameChosen is told of the choice.
    const Duration introDelay =
        shell_.screen.currentState() == ScreenState::Range ? introDelayAfterRange : slideTime;
    shell_.screen.gameChosen(scope_);
    shell_.sounds.fadeOut(Channel::MenuMusic, menuMusicFadeTime);
    shell_.band.moveLow();
    screens_.closeForGame();
    // The callback reads selection_ when it fires, so the selection must stay as chosen until
    // then.
    scope_.after(introDelay, [this] { gameFlow_.begin(selection_); });
}

void ChooseMenu::goBackTo(ScreenState screen) {
    if (screen == ScreenState::Title) {
        screens_.closeForTitle();
        toTitle_();
    } else {
        screens_.open(screen, selection_, Heading::Backward);
    }
}

}  // namespace plumora
