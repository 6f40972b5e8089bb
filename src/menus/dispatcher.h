#pragma once

#include <optional>

#include "game/flow/game_flow.h"
#include "menus/choose/choose_screens.h"
#include "menus/parents_menu/parents_menu.h"
#include "menus/title/title_screen.h"
#include "parents/gate/parental_gate.h"
#include "platform/system/links.h"

namespace plumora {

/// Drives the screen flow. Every button, and every key that stands for one, ends up here; what it does
/// depends on the screen state, and nothing happens while the input lock is closed.
class Dispatcher {
public:
    Dispatcher(Shell& shell, GameFlow& gameFlow, ParentalGate& gate, Zandrel& zandrel, Links& links);

    void showTitle() { title_.title(); }
    void buttonTouched(Button button, TouchEvent& touch);
    /// After a right answer at the gate.
    void goToScene(GateTarget target);
    /// After a game is gone.
    void returnFromGame(GameExit exit);

private:
    void keyPressed(Key key);
    std::optional<Button> buttonForKey(Key key) const;
    void press(Button button);

    void pressOnTitle(ButtonName name);
    void play();
    void touchRatingWindow(ButtonName name, Vec2 position);
    void dismissRatingWindow();

    void pressInParentsMenu(ButtonName name);
    void followLink(const std::string& url);
    void noteReviewed();

    void pressOnChooseScreen(Button button);
    void choose(Button button);
    void startGame();
    void goBackTo(ScreenState screen);

    void pressInGame(ButtonName name);

    Shell& shell_;
    GameFlow& gameFlow_;
    ParentalGate& gate_;
    const PromoLinks& promoLinks_;
    Links& links_;
    Scope scope_;
    TitleScreen title_;
    ParentsMenu parentsMenu_;
    ChooseScreens chooseScreens_;
    GameSelection selection_;
};

}  // namespace plumora
