/*
 * Makes, measures and reshapes pictures on the CPU. The pixels lie in one vector with no gaps
 * between rows, so a change of width means moving every row, which `crop` and `addFrame` do in
 * place. The constructor reserves space for the frame in advance, so that adding it need not
 * reallocate.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include <SDL.h>

namespace plumora {
namespace {

constexpr int fullAlpha = 255;

/// Each colour counts as much as it can be seen.
Pixel average(const std::array<Pixel, 4>& pixels) {
    // One opaque pixel of red 200 among three transparent ones gives red (127 + 200 * 255) / 255 =
    // 200 and alpha 64: fainter, but not darker. Starting from half the divisor rounds to nearest.
    int alpha = 0;
    for (const Pixel& pixel : pixels) alpha += pixel.a;
    if (alpha == 0) return {};
    const auto mix = [&](std::uint8_t Pixel::*channel) {
        int sum = alpha / 2;
        for (const Pixel& pixel : pixels) sum += pixel.*channel * pixel.a;
        return static_cast<std::uint8_t>(sum / alpha);
    };
    return {mix(&Pixel::b), mix(&Pixel::g), mix(&Pixel::r), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

/// Gives the transparent pixels around `pixel` its colour. Filtering mixes colours without regard to their
/// alpha, so the black that hides in them would show as a dark fringe.
void bleedAround(Pixel* pixel, int rowLength) {
    // Diagonals need no check: a transparent corner also touches the visible pixels beside it, and
    // those are not inland.
    const bool inland = pixel[-1].a && pixel[1].a && pixel[-rowLength].a && pixel[rowLength].a;
    if (inland) return;
    for (Pixel* middle : {pixel - rowLength, pixel, pixel + rowLength}) {
        for (Pixel* neighbour : {middle - 1, middle, middle + 1}) {
            // Alpha stays 0, so the pixel still counts as transparent and its borrowed colour
            // spreads no further.
            if (neighbour->a == 0) *neighbour = {pixel->b, pixel->g, pixel->r, 0};
        }
    }
}

}  // namespace

Bitmap::Bitmap(PixelSize size) : size_(size) {
    pixels_.reserve(static_cast<std::size_t>(size.width + 2) * (size.height + 2));  // Room for the frame.
    pixels_.resize(index(0, size.height));
}

Bitmap Bitmap::copyOf(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap copy{{surface->w, surface->h}};
    // Copies colour and alpha as they are; blending onto the transparent copy would darken soft
    // edges. The mode stays set on the caller's surface.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return SDL_BlitSurface(surface, nullptr, copy.surface().get(), nullptr) == 0 ? std::move(copy) : Bitmap{};
}

Bitmap Bitmap::roundedRectangle(PixelSize size, double radius) {
    Bitmap bitmap{size};
    // How far a pixel's centre lies past the straight part of a side, or 0 within it. With length
    // 10 and radius 3, place 0 gives 4.5 - 2 = 2.5 and place 4 gives 0.
    const auto beyondStraight = [radius](int place, int length) {
        return std::max(std::abs(place + 0.5 - length / 2.0) - (length / 2.0 - radius), 0.0);
    };
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Vec2 corner{beyondStraight(x, size.width), beyondStraight(y, size.height)};
            // Fades over one pixel across the arc. In that example, pixel (1, 0) is 2.92 from the
            // arc's centre, so its cover is 0.58 and its alpha 149.
            const double cover =
                corner.x > 0 && corner.y > 0 ? radius + 0.5 - std::hypot(corner.x, corner.y) : 1;
            bitmap.at(x, y) = {255, 255, 255,
                               static_cast<std::uint8_t>(std::clamp(cover, 0.0, 1.0) * fullAlpha)};
        }
    }
    return bitmap;
}

// False once `addFrame` has run, as the frame is transparent; true for an empty bitmap.
bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == fullAlpha; });
}

// The surface does not own the pixels and keeps the present row length, so it must not be used
// after the bitmap is gone, cropped or framed.
SdlHandle<SDL_Surface> Bitmap::surface() {
    constexpr int pixelBytes = sizeof(Pixel);
    return SdlHandle<SDL_Surface>{SDL_CreateRGBSurfaceWithFormatFrom(
        pixels_.data(), width(), height(), 8 * pixelBytes, width() * pixelBytes, SDL_PIXELFORMAT_BGRA32)};
}

Bitmap Bitmap::halved() const {
    Bitmap half{{(width() + 1) / 2, (height() + 1) / 2}};
    for (int y = 0; y < height(); y += 2) {
        // An odd last row or column is paired with itself: a width of 5 becomes 3.
        const int below = std::min(y + 1, height() - 1);
        for (int x = 0; x < width(); x += 2) {
            const int right = std::min(x + 1, width() - 1);
            half.at(x / 2, y / 2) = average({at(x, y), at(right, y), at(x, below), at(right, below)});
        }
    }
    return half;
}

Rect Bitmap::visibleBox() const {
    std::optional<Rect> box;
    for (int y = 0; y < height(); ++y) {
        int left = 0;
        int right = width();
        while (left < right && at(left, y).a == 0) ++left;
        while (left < right && at(right - 1, y).a == 0) --right;
        const Rect row{1.0 * left, 1.0 * y, 1.0 * right, y + 1.0};
        // The first visible row starts the box; starting from an empty one at the origin could
        // stretch it to there.
        if (!row.empty()) box = united(box.value_or(row), row);
    }
    return box.value_or(Rect{});
}

// `part` must lie within the bitmap; fractions are cut off. Rows move towards the front, so going
// from the top overwrites none still to be moved: with width 10 cut to 4 from (2, 1), row 1 goes
// from index 22 to 4. `size_` changes last because `at` still needs the old width.
void Bitmap::crop(const Rect& part) {
    const PixelSize kept{static_cast<int>(part.width()), static_cast<int>(part.height())};
    for (int y = 0; y < kept.height; ++y) {
        const Pixel& row = at(static_cast<int>(part.left), static_cast<int>(part.top) + y);
        std::memmove(&pixels_[y * kept.width], &row, kept.width * sizeof(Pixel));
    }
    size_ = kept;
    pixels_.resize(index(0, height()));
}

void Bitmap::addFrame() {
    // From here on `at` and `width` use the new size, while `inner` tells where the old rows lie.
    // In a 3 by 2 bitmap, the second row moves from index 3 to 11.
    const PixelSize inner = std::exchange(size_, {width() + 2, height() + 2});
    pixels_.resize(index(0, height()));
    for (int y = inner.height; y > 0;
         --y) {  // From the bottom, so that no row lands on one still to be moved.
        std::memmove(&at(1, y), &pixels_[(y - 1) * inner.width], inner.width * sizeof(Pixel));
        at(0, y) = at(width() - 1, y) = {};
    }
    // The top row still holds old pixels; the bottom one lies past them and is transparent from
    // `resize`.
    std::fill_n(pixels_.begin(), width(), Pixel{});
    for (Pixel& pixel : pixels_) {
        if (pixel.a != 0) bleedAround(&pixel, width());  // The frame keeps the neighbours in bounds.
    }
}

}  // namespace plumora
