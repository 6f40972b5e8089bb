#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/core/signal.h"

namespace plumora {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;         ///< In content units.
    bool handled = false;  ///< A listener sets this to keep the touch from the objects below.
};

enum class KeyPhase { Down, Up };

/// A raw key of the keyboard, a remote or a controller. Later listeners see what earlier ones change in it.
struct KeyEvent {
    KeyPhase phase = KeyPhase::Down;
    std::string keyName;
    int nativeKeyCode = 0;
    bool handled = false;
};

struct AxisEvent {
    std::string type;  ///< "leftX", "leftY", "rightX" ...
    double value = 0;  ///< From -1 to 1.
};

enum class SystemEvent { Suspend, Resume };

/// The app-wide events of the device. Touches go through the stage instead.
struct Input {
    Signal<KeyEvent&> keys;
    Signal<const AxisEvent&> axes;
    Signal<SystemEvent> system;
};

}  // namespace plumora
