#pragma once

#include <optional>

#include "game/flow/game_flow.h"
#include "menus/choose/choose_screens.h"

namespace plumora {

/// What the choose screens' buttons and keys do: they lead from one screen to the next, back to the title,
/// or into the chosen game.
class ChooseMenu {
public:
    /// `toTitle` brings the title again, after the choose screens have gone.
    ChooseMenu(Shell& shell, GameFlow& gameFlow, Callback toTitle);

    /// The first choose screen, after play on the title.
    void openTop();
    void press(Button button);
    /// The button that a key stands for on a choose screen: home, or whichever the focus frame is on.
    std::optional<Button> buttonForKey(Key key) const;
    /// The button under the focus frame, on a cursor build.
    std::optional<Button> focusedButton() const { return screens_.focusedButton(); }
    /// After a game is gone.
    void returnFromGame(GameExit exit);

private:
    void choose(Button button);
    void startGame();
    void goBackTo(ScreenState screen);

    Shell& shell_;
    GameFlow& gameFlow_;
    Callback toTitle_;
    Scope scope_;
    ChooseScreens screens_;
    GameSelection selection_;
};

}  // namespace plumora
