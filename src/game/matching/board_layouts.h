#pragma once

#include <array>
#include <span>

#include "game/cursor/cursor_search.h"

namespace plumora {

/// One arrangement of the cards of a level.
struct BoardLayout {
    int tier = 1;  ///< Levels work up through the tiers.
    int numCards = 0;
    /// The cards' centres. The board is centred on the screen, so only their differences show.
    std::array<Vec2, 10> slots;
    CursorRules cursorRules;
    double touchScale = 1;  ///< Keeps a wide board clear of the corner buttons of a touch screen.
};

inline constexpr int tierCount = 5;

std::span<const BoardLayout> boardLayouts();

}  // namespace plumora
