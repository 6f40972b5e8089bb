#pragma once

#include "platform/display/node.h"

namespace plumora {

/// Pictures that screens of different areas share. All others are named where they are used.

inline constexpr Picture cursorHand{"Images/UI/cursorHand.png", {59, 59}};
inline constexpr Picture playArrowPicture{"Images/UI/playArrow.png", {144, 156}};

}  // namespace plumora
