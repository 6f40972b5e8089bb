#pragma once

#include "platform/render/bitmap.h"

namespace plumora {

inline constexpr Rect unitSquare{0, 0, 1, 1};

/// The pixels of a display object.
struct Artwork {
    Bitmap bitmap;
    Rect extent = unitSquare;  ///< What the bitmap covers, in fractions of the object's bounds.
};

}  // namespace plumora
