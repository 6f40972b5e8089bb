#pragma once

#include <optional>
#include <vector>

#include "menus/choose/choose_page.h"
#include "shell/shell.h"

namespace plumora {

/// The breathing frame that marks one button of a choose screen on a cursor build, and speaks its name.
/// It lives from the screen's arrival until a press leaves it.
class MenuFocus {
public:
    /// `buttons` are the display objects of the page's buttons. The focus starts on the first.
    MenuFocus(Shell& shell, const ChoosePage& page, std::vector<Node> buttons);
    ~MenuFocus() { endPulse(); }

    Button currentCursorSelect() const { return focused().button; }

private:
    const ChooseButton& focused() const { return page_.buttons[index_]; }

    void trackMenuCursor(Key key);
    void moveTo(int index);
    void frameFocused();
    void pulse();
    void shrink();
    void endPulse();
    void fadeOutCursor();
    void fadeInCursor();

    Shell& shell_;
    const ChoosePage& page_;
    std::vector<Node> buttons_;
    int index_ = 0;
    Scope scope_;
    Scope pulse_;
    Node sprite_;
    Task menuCursorFadeTrans_;
};

}  // namespace plumora
