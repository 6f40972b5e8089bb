#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/input/events.h"
#include "shell/keys/key.h"

namespace plumora {

using GateDigits = std::array<int, 3>;

/// The challenge as words, such as "SEVEN ZERO TWO": a grown-up reads them, a small child does not.
std::string spellOut(const GateDigits& digits);

/// The centre of a digit's key. The keys stand in two rows, 1 to 5 and 6 to 0.
Vec2 keyPosition(int digit);
/// The digit whose key lies in that direction, wrapping around.
int neighbourKey(int digit, Direction direction);

/// Where a stick points, if it is pushed far enough.
std::optional<Direction> stickDirection(const AxisEvent& event);

}  // namespace plumora
