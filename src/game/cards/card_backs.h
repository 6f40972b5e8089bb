/*
 * Ties the two pictures of each card back to a theme colour in one table fixed at compile time.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/core/geometry.h"
#include "shell/colors.h"

namespace plumora {

struct CardBack {
    std::string_view small;
    std::string_view big;
    Color themeColor;  ///< The band takes it on while these cards are on the board.
};

using CardBacks = std::array<CardBack, 6>;

// The size is part of the type, so a seventh row will not compile until `CardBacks` grows. The
// entries are views, so their text must outlive them, as string literals do.
inline constexpr CardBacks allCardBacks{{
    {"Images/cardBG1.png", "Images/cardBG1Big.png", colors::pink},
    {"Images/cardBG2.png", "Images/cardBG2Big.png", colors::blue},
    {"Images/cardBG3.png", "Images/cardBG3Big.png", colors::orange},
    {"Images/cardBG4.png", "Images/cardBG4Big.png", colors::green},
    {"Images/cardBG5.png", "Images/cardBG5Big.png", colors::purple},
    {"Images/cardBG6.png", "Images/cardBG6Big.png", colors::red},
}};

}  // namespace plumora
