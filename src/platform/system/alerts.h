#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/journal.h"
#include "platform/display/screen.h"
#include "platform/display/stage.h"
#include "platform/system/alert_panel.h"
#include "platform/time/scope.h"

namespace plumora {

/// Alerts stand over the stage, one at a time, and take all input; the game goes on beneath them.
class Alerts {
public:
    Alerts(Assets& assets, const Screen& screen, Journal& journal);

    /// `onClick` gets the number of the pressed button, from 1. The alert goes away with `owner`.
    Task show(Scope& owner, Alert alert, std::function<void(int button)> onClick = {});

    // For the hosts.

    /// Takes down an alert that has ended and puts up the next. Returns whether one is open.
    bool update();
    /// Presses a button, from 1, of the open alert; false when there is no such button.
    bool answer(int button);
    void touch(const TouchEvent& event);
    void key(const KeyEvent& event);
    /// To be drawn over the game's stage.
    Stage& stage() { return stage_; }

private:
    struct Request : Job {
        Alert alert;
        std::function<void(int)> onClick;
    };

    const Screen& screen_;
    Journal& journal_;
    Stage stage_;
    std::deque<std::shared_ptr<Request>> requests_;  ///< The first is the one on the panel.
    std::optional<AlertPanel> panel_;
};

}  // namespace plumora
