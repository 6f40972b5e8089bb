#pragma once

#include <span>

#include "platform/core/geometry.h"
#include "shell/keys/key.h"

namespace plumora {

struct CursorSpot {
    Vec2 slot;         ///< Cards with equal y form a row, with equal x a column.
    bool free = true;  ///< Whether the hand may go there.
};

/// How the arrows read a layout that is no plain grid.
struct CursorRules {
    bool walksInOrder = false;  ///< Left and right go by the cards' order, for rows that are bent.
    bool looseColumns = false;  ///< Up and down also reach a card that stands a little to the side.
    bool wrapsColumns = true;
};

/// The index that the hand moves to from `current`; `current` itself when there is nowhere to go.
int searchCard(std::span<const CursorSpot> spots, int current, Direction direction, CursorRules rules = {});

}  // namespace plumora
