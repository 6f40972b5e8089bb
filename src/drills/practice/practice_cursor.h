#pragma once

#include <array>
#include <cstddef>

#include "shell/keys/key.h"

namespace plumora {

/// What the child can press in practice.
enum class PracticeItem { Card, Left, Right, Correct };

/// Where an arrow key moves the hand. Sideways it circles the card and the two arrows, while there are any.
constexpr PracticeItem nextPracticeItem(PracticeItem from, Direction direction, bool hasArrows) {
    using enum PracticeItem;
    constexpr std::array toTheLeft{Left, Right, Card, Left};
    constexpr std::array toTheRight{Right, Card, Left, Right};
    if (isVertical(direction)) return from == Correct ? Card : Correct;
    if (!hasArrows) return from;
    return (direction == Direction::Left ? toTheLeft : toTheRight).at(static_cast<std::size_t>(from));
}

}  // namespace plumora
