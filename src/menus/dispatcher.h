#pragma once

#include <optional>

#include "menus/choose/choose_menu.h"
#include "menus/parents_menu/parents_menu.h"
#include "menus/title/title_menu.h"

namespace plumora {

/// Hands every button, and every key that stands for one, to the screen that is shown; nothing happens while
/// the input lock is closed. Each screen decides what its buttons do.
class Dispatcher {
public:
    Dispatcher(Shell& shell, GameFlow& gameFlow, ParentalGate& gate, Zandrel& zandrel, Links& links);

    void showTitle() { title_.show(); }
    void buttonTouched(Button button, TouchEvent& touch);
    /// After a right answer at the gate.
    void goToScene(GateTarget target);
    /// After a game is gone.
    void returnFromGame(GameExit exit) { choose_.returnFromGame(exit); }

private:
    void keyPressed(Key key);
    std::optional<Button> buttonForKey(Key key) const;
    void press(Button button);

    Shell& shell_;
    GameFlow& gameFlow_;
    Scope scope_;
    TitleMenu title_;
    ParentsMenu parentsMenu_;
    ChooseMenu choose_;
};

}  // namespace plumora
