#include "menus/dispatcher.h"

#include "menus/choose/screen_flow.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Duration menuMusicFadeTime = 1000ms;
constexpr Duration introDelayAfterRange = 1100ms;

}  // namespace

Dispatcher::Dispatcher(Shell& shell, GameFlow& gameFlow, ParentalGate& gate, Zandrel& zandrel, Links& links)
    : shell_(shell),
      gameFlow_(gameFlow),
      gate_(gate),
      promoLinks_(zandrel.settings().links),
      links_(links),
      scope_(shell.timeline),
      title_(shell, zandrel),
      parentsMenu_(shell),
      chooseScreens_(shell) {
    // Added before any game's listener, so a back key has ended the game before the game could hear it.
    scope_.listen(shell.keys.pressed, [this](Key key) { keyPressed(key); });
}

void Dispatcher::buttonTouched(Button button, TouchEvent& touch) {
    if (button.name == ButtonName::Back && shell_.variant.handlesBack()) touch.handled = true;
    if (touch.phase != TouchPhase::Began || !shell_.screen.buttonsActive()) return;

    if (shell_.screen.currentState() == ScreenState::RateMenu) {
        touchRatingWindow(button.name, touch.position);
    } else if (button.name == ButtonName::Range) {
        press(chooseScreens_.focusedButton().value_or(button));
    } else {
        press(button);
    }
}

void Dispatcher::goToScene(GateTarget target) {
    switch (target) {
        case GateTarget::ParentsMenu:
            title_.closeMenu();
            parentsMenu_.open();
            break;
        case GateTarget::Promo:
            shell_.screen.promoFollowed();
            links_.open(title_.promoLink());
            break;
        case GateTarget::RateApp:
            title_.closeRateUpfront();
            noteReviewed();
            links_.open(promoLinks_.rateThisAppURL);
            break;
    }
}

void Dispatcher::returnFromGame(GameExit exit) {
    const ScreenState screen =
        exit == GameExit::Back ? ScreenState::Range : topScreen(shell_.variant.showSubtraction);
    // Practice follows the choose-game screen directly, which has been waiting on the left since.
    const bool waitsOnTheLeft =
        screen == ScreenState::ChooseGame && selection_.gameplayGame == GameGroup::Practice;
    chooseScreens_.open(screen, selection_, waitsOnTheLeft ? Heading::Backward : Heading::Forward);
}

// Keys.

void Dispatcher::keyPressed(Key key) {
    if (!shell_.screen.buttonsActive()) return;
    if (shell_.screen.currentState() == ScreenState::RateMenu && key == Key::ButtonB) {
        dismissRatingWindow();
    } else if (const auto button = buttonForKey(key)) {
        press(*button);
    }
}

std::optional<Button> Dispatcher::buttonForKey(Key key) const {
    const ScreenState state = shell_.screen.currentState();
    if (state == ScreenState::Title) return Button{ButtonName::Play};
    if (isBackKey(key)) return Button{ButtonName::Back};
    if (gameFlow_.finalScoreScreen()) {
        if (key == Key::Menu) return Button{ButtonName::GameHome};
        if (key == Key::MediaPlayPause) return Button{ButtonName::GameReplay};
    }
    if (key == Key::Menu && isChooseScreen(state) && state != topScreen(shell_.variant.showSubtraction)) {
        return Button{ButtonName::MenuHome};
    }
    const bool selects = key == Key::ButtonA || (key == Key::Select && shell_.variant.myData.isFireTV);
    return selects ? chooseScreens_.focusedButton() : std::nullopt;
}

void Dispatcher::press(Button button) {
    switch (shell_.screen.currentState()) {
        case ScreenState::Title: pressOnTitle(button.name); break;
        case ScreenState::ParentsMenu: pressInParentsMenu(button.name); break;
        case ScreenState::Game: pressInGame(button.name); break;
        case ScreenState::RateMenu:
        case ScreenState::ParentalGate:
            if (button.name == ButtonName::Back) shell_.sounds.playClick();
            break;
        default: pressOnChooseScreen(button); break;
    }
}

// The title and the rating window.

void Dispatcher::pressOnTitle(ButtonName name) {
    if (name == ButtonName::Play) {
        play();
    } else if (name == ButtonName::Promo || name == ButtonName::OpenParentsMenu) {
        shell_.sounds.playClick();
        gate_.openParentalGate(name == ButtonName::Promo ? GateTarget::Promo : GateTarget::ParentsMenu);
    }
}

void Dispatcher::play() {
    shell_.screen.titleLeft(scope_);
    title_.closeMenu();
    shell_.band.moveTop([this] {
        chooseScreens_.open(topScreen(shell_.variant.showSubtraction), selection_, Heading::Forward);
    });
    shell_.sounds.playClick();
    shell_.sounds.play(shell_.random.pick(clips::playSounds), Channel{12});
}

void Dispatcher::touchRatingWindow(ButtonName name, Vec2 position) {
    if (name == ButtonName::RateApp && RatingWindow::accepts(position)) {
        shell_.sounds.play(clips::clickSound, Channel::DialogClick);
        gate_.openParentalGate(GateTarget::RateApp);
    } else if (name == ButtonName::RateExit && RatingWindow::dismisses(position)) {
        dismissRatingWindow();
    }
}

void Dispatcher::dismissRatingWindow() {
    title_.closeRateUpfront();
    shell_.sounds.play(clips::clickSound, Channel::DialogClick);
}

// The parents' menu.

void Dispatcher::pressInParentsMenu(ButtonName name) {
    switch (name) {
        case ButtonName::MoreApps: followLink(promoLinks_.moreURL); break;
        case ButtonName::PrivacyPolicy: followLink(promoLinks_.privacyPolicy); break;
        case ButtonName::RateApp:
            noteReviewed();
            followLink(promoLinks_.rateThisAppURL);
            break;
        case ButtonName::Back:
            parentsMenu_.close();
            title_.returnEarly();
            title_.title();
            shell_.sounds.playClick();
            break;
        default: break;
    }
}

void Dispatcher::followLink(const std::string& url) {
    links_.open(url);
    const StoreName store = shell_.variant.appStore;
    if (store == StoreName::GooglePlay || store == StoreName::Samsung || store == StoreName::Amazon) {
        shell_.sounds.playOneShotClick();
    } else {
        shell_.sounds.playClick();
    }
}

void Dispatcher::noteReviewed() {
    shell_.savedData().showRateUpfront = false;
    shell_.saveData.save();
}

// The choose screens.

void Dispatcher::pressOnChooseScreen(Button button) {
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

void Dispatcher::choose(Button button) {
    const std::optional<ScreenState> next = applyChoice(button, selection_);
    if (!next) return;
    // The focus frame has spoken the name already.
    if (!shell_.variant.isCursorBuild()) chooseScreens_.speakName(button);
    if (*next == ScreenState::Game) {
        startGame();
    } else {
        chooseScreens_.open(*next, selection_, Heading::Forward);
    }
}

void Dispatcher::startGame() {
    const Duration introDelay =
        shell_.screen.currentState() == ScreenState::Range ? introDelayAfterRange : slideTime;
    shell_.screen.gameChosen(scope_);
    shell_.sounds.fadeOut(Channel::MenuMusic, menuMusicFadeTime);
    shell_.band.moveLow();
    chooseScreens_.closeForGame();
    scope_.after(introDelay, [this] { gameFlow_.begin(selection_); });
}

void Dispatcher::goBackTo(ScreenState screen) {
    if (screen == ScreenState::Title) {
        chooseScreens_.closeForTitle();
        title_.title();
    } else {
        chooseScreens_.open(screen, selection_, Heading::Backward);
    }
}

// The games.

void Dispatcher::pressInGame(ButtonName name) {
    switch (name) {
        case ButtonName::Back: gameFlow_.leave(GameExit::Back); break;
        case ButtonName::GameHome: gameFlow_.leave(GameExit::Home); break;
        case ButtonName::GameReplay: gameFlow_.leave(GameExit::Replay); break;
        default: return;
    }
    shell_.sounds.playClick();
}

}  // namespace plumora
