#pragma once

#include <cstdint>
#include <optional>

#include "platform/input/events.h"
#include "platform/system/device.h"

namespace plumora {

// The press of one of SDL's keys or controller buttons, as `system` would report it. Nothing for those that
// are not the game's: modifiers, function keys, the volume.
std::optional<KeyEvent> keyboardPress(std::int32_t keycode, OperatingSystem system);
std::optional<KeyEvent> controllerPress(int button, OperatingSystem system);

}  // namespace plumora
