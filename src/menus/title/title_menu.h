#pragma once

#include "menus/title/title_screen.h"
#include "parents/gate/parental_gate.h"
#include "platform/system/links.h"

namespace plumora {

/// What the title's buttons and the rating window over it do, and where they lead.
class TitleMenu {
public:
    /// `play` brings the first choose screen, once the band has made room for it.
    TitleMenu(Shell& shell, Zandrel& zandrel, ParentalGate& gate, Links& links, Callback play);

    void show() { screen_.title(); }
    /// On the way back from the parents' menu.
    void showAgain();
    /// For the parents' menu, after the gate.
    void hide() { screen_.closeMenu(); }

    void press(ButtonName name);
    void touchRatingWindow(ButtonName name, Vec2 position);
    void dismissRatingWindow();

    // After the gate.
    void followPromo();
    void rateApp();

private:
    void play();

    Shell& shell_;
    ParentalGate& gate_;
    Links& links_;
    const PromoLinks& promoLinks_;
    Callback play_;
    Scope scope_;
    TitleScreen screen_;
};

}  // namespace plumora
