/*
 * Turns the key names of input events into the `Key` values that screens test, and sorts those
 * into directions and pick keys. Names must match exactly, case included, and a name outside the
 * table becomes `Key::Other` instead of an error.
 */
#include "shell/keys/key.h"

#include <array>
#include <utility>

namespace plumora {

Key keyNamed(std::string_view keyName) {
    constexpr std::array<std::pair<std::string_view, Key>, 13> keys{{
        {"up", Key::Up},
        {"down", Key::Down},
        {"left", Key::Left},
        {"right", Key::Right},
        {"select", Key::Select},
        {"back", Key::Back},
        {"menu", Key::Menu},
        {"mediaPlayPause", Key::MediaPlayPause},
        {"buttonA", Key::ButtonA},
        {"buttonB", Key::ButtonB},
        {"buttonY", Key::ButtonY},
        {"b", Key::LetterB},
        {"deleteBack", Key::DeleteBack},
    }};
    for (const auto& [name, key] : keys) {
        if (name == keyName) return key;
    }
    return Key::Other;
}

std::optional<Direction> directionOf(Key key) {
    switch (key) {
        case Key::Up: return Direction::Up;
        case Key::Down: return Direction::Down;
        case Key::Left: return Direction::Left;
        case Key::Right: return Direction::Right;
        default: return std::nullopt;
    }
}

bool isPickKey(Key key) {
    // Works by exclusion, so `Key::Other` picks as well: "leftShoulderButton1" is not in the table
    // above and still counts as a pick.
    return !directionOf(key) && !isBackKey(key) && key != Key::ButtonY && key != Key::MediaPlayPause &&
           key != Key::Menu;
}

}  // namespace plumora
