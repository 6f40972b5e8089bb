#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/row_team.h"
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

/// The whole pixels that a rectangle covers: halves always go up, so that a rectangle of a whole size keeps
/// it wherever it stands.
Rect rounded(const Rect& rect);

/// One drawing operation, as SDL is to carry it out: two that are equal put the same pixels on the screen.
struct Stroke {
    SDL_Texture* texture = nullptr;  ///< Null for a filled rectangle.
    Rect texels;
    Rect area;  ///< In pixels, before the turn.
    double degrees = 0;
    bool mirrored = false;
    bool blended = true;
    Color tint;
    std::uint8_t alpha = 0;
    /// The sprite's, to draw it turned on the software renderer.
    const std::vector<std::uint32_t>* premultiplied = nullptr;
    /// Large, upright at its own size, and faint or tinted: blended by the canvas on the software renderer.
    bool faint = false;

    /// The whole pixels that it may touch.
    Rect footprint() const;

    friend bool operator==(const Stroke&, const Stroke&) = default;
};

/// The few drawing operations that a stage needs, on any of SDL's renderers.
class Canvas {
public:
    /// `pixels` is the surface that a software renderer draws into, when it is not a window's.
    explicit Canvas(SDL_Renderer& renderer, SDL_Surface* pixels = nullptr);

    PixelSize size() const;
    /// Counts the frames, so that what a frame no longer draws can be let go.
    void beginFrame() { ++frame_; }
    /// Starts a frame: all is black, and stays so outside `window`.
    void clear(const Rect& window);
    /// Keeps what `paint` draws as a whole frame, and does not show it. Null when the renderer cannot.
    SdlHandle<SDL_Texture> record(const std::function<void()>& paint);
    /// Starts a frame as a copy of a recorded one, which stays as it is outside `window`.
    void replay(SDL_Texture& frame, const Rect& window);
    /// Starts drawing again in a part of the last frame, as black or as a copy of a recorded frame.
    void restore(SDL_Texture* frame, const Rect& area);
    /// Whether the target keeps its pixels from frame to frame, so that a frame may be drawn in parts.
    bool keepsFrames() const { return keepsFrames_; }

    /// Fills the bounds of an upright object.
    static Stroke fill(const Placement& placement);
    /// Nothing when the sprite has no pixels there.
    std::optional<Stroke> draw(const Sprite& sprite, const Placement& placement);
    void perform(const Stroke& stroke);

private:
    void clipTo(const Rect& window);
    std::optional<Stroke> copy(const Sprite& sprite, const Rect& texels, const Transform& toPixels) const;
    void cropToTarget(Stroke& stroke) const;
    void stretchOnce(const Sprite& sprite, Stroke& stroke);
    std::vector<Stretch>::iterator dropLargeStretchesBut(std::vector<Stretch>& stretches,
                                                         std::vector<Stretch>::iterator kept) const;
    SdlHandle<SDL_Texture> stretch(SDL_Texture& texture, const Stroke& stroke);
    bool isCutByClip(const Rect& area) const;
    const std::vector<std::uint32_t>* premultipliedOf(const Sprite& sprite) const;
    bool turnItself(const Stroke& stroke);
    bool blendFaintItself(const Stroke& stroke);
    static bool isFaint(const Stroke& stroke);
    SDL_Surface* target() const;

    SDL_Renderer& renderer_;
    SDL_Surface* pixels_;
    bool keepsFrames_ = false;
    std::unique_ptr<RowTeam> team_;  ///< On the software renderer.
    std::uint64_t frame_ = 0;
};

}  // namespace plumora
