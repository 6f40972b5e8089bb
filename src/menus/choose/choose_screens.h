#pragma once

#include <optional>

#include "game/facts/game_selection.h"
#include "menus/choose/menu_focus.h"

namespace plumora {

/// Deeper screens lie to the right.
enum class Heading { Forward, Backward };

/// Shows the five choose screens, one at a time, and slides from one to the next.
class ChooseScreens {
public:
    explicit ChooseScreens(Shell& shell);

    /// Slides `screen` in and the one before it out. Input opens when it has arrived.
    void open(ScreenState screen, const GameSelection& selection, Heading heading);
    void closeForGame();
    /// The buttons vanish at once: the band they stand on is going down.
    void closeForTitle();

    /// The button under the focus frame, on a cursor build.
    std::optional<Button> focusedButton() const;
    void speakName(Button button) const;

private:
    const Node& layerOf(ScreenState screen) const;
    std::vector<Node> addButtons() const;
    void showCaptions();
    void slideOut(Heading heading, bool fades = true);
    void leave();
    void hideFurniture();

    Shell& shell_;
    Scope scope_;
    Node homeMenuButton_;
    Node chooseText_;
    Node chooseTwoText_;
    Node layer_;  ///< Of the screen that is shown, if any.
    ChoosePage page_;
    std::optional<MenuFocus> focus_;
};

}  // namespace plumora
