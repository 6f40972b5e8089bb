#pragma once

#include "platform/input/events.h"

namespace plumora {

/// Where a host delivers what the player does.
class InputSink {
public:
    virtual ~InputSink() = default;

    virtual void touch(const TouchEvent& event) = 0;
    virtual void key(KeyEvent event) = 0;
    virtual void axis(const AxisEvent& event) = 0;
};

}  // namespace plumora
