/*
 * Holds the gate's rules that need no display: the challenge in words, the layout of the keys, and
 * how arrows and sticks move between them. Digits must be 0 to 9.
 */
#include "parents/gate/gate_keypad.h"

#include <cmath>
#include <string_view>

#include "shell/metrics.h"

namespace plumora {
namespace {

constexpr std::array<std::string_view, 10> gateStrings{"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                                       "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};

constexpr int columns = 5;
constexpr double keyPitch = 54;
constexpr Vec2 firstKey = center + Vec2{-108, 51.5};

constexpr double controllerSensitivity = 0.5;

struct Cell {
    int row;
    int column;
};

// Shifts the digits so that 1 comes first and 0 last: 1 is place 0, 6 is place 5 at the start of
// the second row, and 0 is place 9.
Cell cellOf(int digit) {
    const int place = (digit + 9) % 10;
    return {place / columns, place % columns};
}

}  // namespace

std::string spellOut(const GateDigits& digits) {
    std::string words;
    for (const int digit : digits) {
        if (!words.empty()) words += ' ';
        words += gateStrings.at(digit);
    }
    return words;
}

Vec2 keyPosition(int digit) {
    const Cell cell = cellOf(digit);
    return firstKey + Vec2{cell.column * keyPitch, cell.row * keyPitch};
}

// With two rows, up and down both switch to the other one. Left adds 4 instead of taking 1, so the
// remainder never sees a negative: from 1, column 0 becomes 4, which is the key 5. The last line
// undoes the shift of cellOf.
int neighbourKey(int digit, Direction direction) {
    Cell cell = cellOf(digit);
    if (isVertical(direction)) {
        cell.row = 1 - cell.row;
    } else {
        cell.column = (cell.column + (direction == Direction::Right ? 1 : columns - 1)) % columns;
    }
    return (cell.row * columns + cell.column + 1) % 10;
}

std::optional<Direction> stickDirection(const AxisEvent& event) {
    // The threshold holds for both signs, and a push of exactly 0.5 counts.
    if (std::abs(event.value) < controllerSensitivity) return std::nullopt;
    if (event.type == "leftX" || event.type == "x")
        return event.value > 0 ? Direction::Right : Direction::Left;
    if (event.type == "leftY" || event.type == "y") return event.value > 0 ? Direction::Down : Direction::Up;
    return std::nullopt;
}

}  // namespace plumora
