/*
 * Turns presses on the title into actions: play leaves the title, while the promotion, the
 * parents' menu and the review page go through the parental gate first. followPromo and rateApp
 * are the second halves, to be called once the gate has been passed. The title screen does the
 * showing and hiding.
 */
#include "menus/title/title_menu.h"

namespace plumora {

TitleMenu::TitleMenu(Shell& shell, Zandrel& zandrel, ParentalGate& gate, Links& links, Callback play)
    : shell_(shell),
      gate_(gate),
      links_(links),
      promoLinks_(zandrel.settings().links),
      play_(std::move(play)),
      scope_(shell.timeline),
      screen_(shell, zandrel) {}

void TitleMenu::showAgain() {
    // The early fades start before the band moves; title then brings in the rest once the band has
    // arrived.
    screen_.returnEarly();
    screen_.title();
}

void TitleMenu::press(ButtonName name) {
    if (name == ButtonName::Play) {
        play();
    } else if (name == ButtonName::Promo || name == ButtonName::OpenParentsMenu) {
        shell_.sounds.playClick();
        gate_.openParentalGate(name == ButtonName::Promo ? GateTarget::Promo : GateTarget::ParentsMenu);
    }
}

void TitleMenu::play() {
    shell_.screen.titleLeft(scope_);
    screen_.closeMenu();
    // The next screen waits for the band to finish moving, whereas the sounds below start at once.
    shell_.band.moveTop([this] { play_(); });
    shell_.sounds.playClick();
    shell_.sounds.play(shell_.random.pick(clips::playSounds), Channel::ButtonName);
}

void TitleMenu::touchRatingWindow(ButtonName name, Vec2 position) {
    if (name == ButtonName::RateApp && RatingWindow::accepts(position)) {
        shell_.sounds.play(clips::clickSound, Channel::DialogClick);
        // The rating window stays open behind the gate, so cancelling there leads back to it. It
        // closes in rateApp.
        gate_.openParentalGate(GateTarget::RateApp);
    } else if (name == ButtonName::RateExit && RatingWindow::dismisses(position)) {
        dismissRatingWindow();
    }
}

void TitleMenu::dismissRatingWindow() {
    screen_.closeRateUpfront();
    shell_.sounds.play(clips::clickSound, Channel::DialogClick);
}

void TitleMenu::followPromo() {
    shell_.screen.promoFollowed();
    links_.open(screen_.promoLink());
}

void TitleMenu::rateApp() {
    screen_.closeRateUpfront();
    // The answer is saved before the link opens, so it is already kept when the app is left.
    RatingWindow::noteReviewed(shell_.saveData);
    links_.open(promoLinks_.rateThisAppURL);
}

}  // namespace plumora
