#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.h"
#include "platform/input/events.h"

namespace plumora {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  ///< The first is the one that the back key presses.
};

/// An alert as it stands in the middle of the dimmed screen.
class AlertPanel {
public:
    AlertPanel(const Node& parent, const Rect& screen, const Alert& alert);
    AlertPanel(const AlertPanel&) = delete;
    AlertPanel& operator=(const AlertPanel&) = delete;
    ~AlertPanel() { root_.remove(); }

    // These give the index of the button that the event has pressed, if any.
    std::optional<int> touch(const TouchEvent& event);
    std::optional<int> key(const KeyEvent& event);

private:
    struct Button {
        Node face;
        Node label;
    };

    void addButtons(const Node& card, const std::vector<std::string>& labels, double top);
    std::optional<int> buttonAt(Vec2 position) const;
    void focus(int index);

    Node root_;
    std::vector<Button> buttons_;
    int focused_ = 0;
    std::optional<int> held_;  ///< The button on which the present touch began.
};

}  // namespace plumora
