#pragma once

#include <functional>
#include <optional>

#include "platform/core/geometry.h"
#include "platform/render/sprite_cache.h"

namespace plumora {

/// Where and how one object is put on the canvas.
struct Placement {
    Rect bounds;  ///< In the object's own coordinates, as is the mask.
    std::optional<Rect> mask;
    Transform toPixels;
    Color tint;
    double alpha = 1;

    Size pixelSize() const { return toPixels.sides({bounds.width(), bounds.height()}); }
    bool upright() const { return toPixels.b == 0 && toPixels.c == 0; }

    friend bool operator==(const Placement&, const Placement&) = default;
};

/// The few drawing operations that a stage needs, on any of SDL's renderers.
class Canvas {
public:
    explicit Canvas(SDL_Renderer& renderer);

    PixelSize size() const;
    /// Starts a frame: all is black, and stays so outside `window`.
    void clear(const Rect& window);
    /// Keeps what `paint` draws as a whole frame, and does not show it. Null when the renderer cannot.
    SdlHandle<SDL_Texture> record(const std::function<void()>& paint);
    /// Starts a frame as a copy of a recorded one, which stays as it is outside `window`.
    void replay(SDL_Texture& frame, const Rect& window);
    /// Fills the bounds of an upright object.
    void fill(const Placement& placement);
    void draw(const Sprite& sprite, const Placement& placement);

private:
    void clipTo(const Rect& window);
    void copy(const Sprite& sprite, const Rect& texels, const Transform& toPixels);

    SDL_Renderer& renderer_;
    bool wholePixelsOnly_ = false;
};

}  // namespace plumora
