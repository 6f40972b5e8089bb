#pragma once

#include "platform/display/node.h"

namespace plumora {

/// The dark plate behind a count, and how far below its centre the figures stand.
inline constexpr Picture scoreBoxPicture{"Images/scoreBox.png", {116, 48}};
inline constexpr double figuresDrop = 0.5;

}  // namespace plumora
