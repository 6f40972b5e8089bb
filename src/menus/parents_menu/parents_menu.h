#pragma once

#include <optional>

#include "menus/parents_menu/time_switch.h"
#include "shell/shell.h"

namespace plumora {

/// The switches, the quiz's time limit and the links. Every change is saved at once.
class ParentsMenu {
public:
    explicit ParentsMenu(Shell& shell);

    void open();
    void close();

private:
    using Switch = std::optional<bool> SavedData::*;

    void addStripes();
    void addLabel(const char* text, double y, double size, double drop) const;
    void addSwitchRow(const char* text, Switch field, double width, double y);
    void addTimeRow(double y);
    void addLinkRows(double y) const;

    /// Every touch event on a control saves, whatever its phase, but only the touch's beginning changes it.
    void menuToggleTouched(const TouchEvent& touch, const Callback& change);
    void flip(Switch field);
    void stepTime(int step);

    Shell& shell_;
    Scope scope_;
    Node stripes_;
    Node parentsMenuGroup_;
    std::optional<TimeSwitch> timeSwitch_;
};

}  // namespace plumora
