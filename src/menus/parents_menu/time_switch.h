#pragma once

#include <functional>

#include "platform/time/scope.h"
#include "shell/fonts.h"

namespace plumora {

/// One step up or down the limits: none, 1, 2 ... 99 seconds. It stops at both ends.
int stepTimeLimit(int equationTimeLimit, int step);

/// The control for the quiz's time limit: a minus, the value and a plus.
class TimeSwitch {
public:
    /// `onTouch` gets every touch event on the minus or the plus, with the step it stands for: -1 or 1.
    TimeSwitch(Scope& scope, const Node& parent, Vec2 position, const Fonts& fonts,
               const std::function<void(const TouchEvent& touch, int step)>& onTouch);

    void show(int equationTimeLimit) const;

private:
    Node infinity_;
    Node value_;
    Node number_;
    Node colon_;
};

}  // namespace plumora
