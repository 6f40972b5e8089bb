#pragma once

#include <optional>

#include "menus/parents_menu/time_switch.h"
#include "parents/zandrel/promo_settings.h"
#include "platform/system/links.h"
#include "shell/shell.h"

namespace plumora {

/// The switches, the quiz's time limit and the links. Every change is saved at once.
class ParentsMenu {
public:
    /// `back` brings the title again.
    ParentsMenu(Shell& shell, Links& links, const PromoLinks& promoLinks, Callback back);

    void open();
    /// A link or the back button.
    void press(ButtonName name);

private:
    using Switch = std::optional<bool> SavedData::*;

    void addStripes();
    void addLabel(const char* text, double y, double size, double drop) const;
    void addSwitchRow(const char* text, Switch field, double width, double y);
    void addTimeRow(double y);
    void addLinkRows(double y) const;
    void followLink(const std::string& url);
    void close();

    /// Every touch event on a control saves, whatever its phase, but only the touch's beginning changes it.
    void menuToggleTouched(const TouchEvent& touch, const Callback& change);
    void flip(Switch field);
    void stepTime(int step);

    Shell& shell_;
    Links& links_;
    const PromoLinks& promoLinks_;
    Callback back_;
    Scope scope_;
    Node stripes_;
    Node parentsMenuGroup_;
    std::optional<TimeSwitch> timeSwitch_;
};

}  // namespace plumora
