#pragma once

#include <optional>
#include <string_view>

namespace plumora {

/// The keys that mean something to some screen.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    Select,
    Back,
    Menu,
    MediaPlayPause,
    ButtonA,
    ButtonB,
    ButtonY,
    LetterB,
    DeleteBack,
    Other,
};

enum class Direction { Up, Down, Left, Right };

Key keyNamed(std::string_view keyName);
std::optional<Direction> directionOf(Key key);

constexpr bool isVertical(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}

constexpr bool isBackKey(Key key) {
    return key == Key::Back || key == Key::ButtonB;
}

/// In a game, any key that has no other job picks what the hand points at.
bool isPickKey(Key key);

}  // namespace plumora
