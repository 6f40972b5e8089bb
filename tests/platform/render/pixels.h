/*
 * Lets tests judge drawn bitmaps by their pixels: a colour matcher that allows for rounding and
 * prints readable values, and a box that tells where something bright was drawn.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

#include "platform/render/bitmap.h"

namespace plumora {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgb(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ")";
}

MATCHER_P3(IsRgb, r, g, b, "") {
    constexpr int rounding = 3;
    return std::abs(arg.r - r) <= rounding && std::abs(arg.g - g) <= rounding &&
           std::abs(arg.b - b) <= rounding;
}

/// The box around all pixels that are not dark.
inline Rect inkBounds(const Bitmap& bitmap) {
    std::optional<Rect> bounds;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Pixel pixel = bitmap.at(x, y);
            // One bright channel is enough, so pure blue counts.
            if (std::max({pixel.r, pixel.g, pixel.b}) < 128) continue;
            const Rect square = Rect::around({x + 0.5, y + 0.5}, {1, 1});
            // The first square is united with itself, so that no empty box at the origin widens
            // the result.
            bounds = united(bounds.value_or(square), square);
        }
    }
    return bounds.value_or(Rect{});
}

}  // namespace plumora
