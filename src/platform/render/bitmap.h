#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/screen.h"
#include "platform/render/sdl_handle.h"

namespace plumora {

/// Not premultiplied, and in the byte order that both OpenGL and the software renderer take as it is.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;
};

/// Pixels in main memory, row by row.
class Bitmap {
public:
    Bitmap() = default;
    /// All transparent.
    explicit Bitmap(PixelSize size);
    /// A copy of a surface of any format; empty for null.
    static Bitmap copyOf(SDL_Surface* surface);
    /// White, with smooth corners.
    static Bitmap roundedRectangle(PixelSize size, double radius);

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    PixelSize size() const { return size_; }
    bool empty() const { return pixels_.empty(); }
    bool opaque() const;

    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    /// A surface that shares these pixels.
    SdlHandle<SDL_Surface> surface();

    /// Half as wide and high, rounded up.
    Bitmap halved() const;
    /// The box around all pixels that can be seen.
    Rect visibleBox() const;

    // These two work in place, as a copy of a large picture costs more than the work itself.

    void crop(const Rect& part);
    /// Makes it ready to be filtered: with one transparent pixel all around, so that its edges come out
    /// smooth when it is drawn turned, and with no black in the transparent pixels next to visible ones.
    void addFrame();

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width() + x; }

    PixelSize size_{0, 0};
    std::vector<Pixel> pixels_;
};

}  // namespace plumora
