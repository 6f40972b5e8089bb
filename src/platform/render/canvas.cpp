#include "platform/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include <SDL.h>

#include "platform/render/faint_copy.h"
#include "platform/render/turned_copy.h"

namespace plumora {
namespace {

template <class SdlRect>
SdlRect convert(const Rect& rect) {
    using Number = decltype(SdlRect::x);
    return {static_cast<Number>(rect.left), static_cast<Number>(rect.top), static_cast<Number>(rect.width()),
            static_cast<Number>(rect.height())};
}

Uint8 alphaByte(double alpha) {
    return static_cast<Uint8>(std::lround(alpha * SDL_ALPHA_OPAQUE));
}

/// `onto`, with all that SDL was still to draw beneath now on it, and the clip; null while SDL draws into a
/// texture, or where the target is not in memory.
SDL_Surface* readyToDrawOn(SDL_Renderer& renderer, SDL_Surface* onto, SDL_Rect& clip) {
    if (!onto || SDL_GetRenderTarget(&renderer) != nullptr) return nullptr;
    SDL_RenderFlush(&renderer);
    clip = {0, 0, onto->w, onto->h};
    if (SDL_RenderIsClipEnabled(&renderer)) SDL_RenderGetClipRect(&renderer, &clip);
    return onto;
}

}  // namespace

Rect rounded(const Rect& rect) {
    constexpr double justOverHalf = 0.501;
    const auto round = [](double value) { return std::floor(value + justOverHalf); };
    return {round(rect.left), round(rect.top), round(rect.right), round(rect.bottom)};
}

Rect Stroke::footprint() const {
    // Filtering may reach a pixel beyond the edge, and a turned sprite is rounded to whole pixels.
    constexpr double filterReach = 2;
    const Rect box =
        degrees == 0 ? area : Transform::place(area.centre(), degrees, {1, 1}, area.centre())(area);
    return {std::floor(box.left) - filterReach, std::floor(box.top) - filterReach,
            std::ceil(box.right) + filterReach, std::ceil(box.bottom) + filterReach};
}

Canvas::Canvas(SDL_Renderer& renderer, SDL_Surface* pixels) : renderer_(renderer), pixels_(pixels) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer_, &info);
    // The software renderer draws straight into its surface; the others into buffers that take turns.
    keepsFrames_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A large turned sprite is drawn on several cores, as the graphics drivers that run on the CPU do.
    constexpr unsigned mostCores = 4;
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1U, mostCores);
    if (keepsFrames_ && cores > 1) team_ = std::make_unique<RowTeam>(static_cast<int>(cores) - 1);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

PixelSize Canvas::size() const {
    PixelSize size;
    SDL_GetRendererOutputSize(&renderer_, &size.width, &size.height);
    return size;
}

void Canvas::clear(const Rect& window) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    clipTo(window);
}

SdlHandle<SDL_Texture> Canvas::stretch(SDL_Texture& texture, const Stroke& stroke) {
    const Size pixels{stroke.area.width(), stroke.area.height()};
    SdlHandle<SDL_Texture> stretched{
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(pixels.width), static_cast<int>(pixels.height))};
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(&renderer_, &clip);  // Before the target changes, which takes the clip with it.
    if (!stretched || SDL_SetRenderTarget(&renderer_, stretched.get()) != 0) return {};
    SDL_RenderSetClipRect(&renderer_, nullptr);
    perform({.texture = &texture,
             .texels = stroke.texels,
             .area = {0, 0, pixels.width, pixels.height},
             .blended = false,
             .alpha = SDL_ALPHA_OPAQUE});
    SDL_SetRenderTarget(&renderer_, target);
    SDL_RenderSetClipRect(&renderer_, SDL_RectEmpty(&clip) ? nullptr : &clip);
    SDL_SetTextureBlendMode(stretched.get(), SDL_BLENDMODE_BLEND);
    return stretched;
}

SdlHandle<SDL_Texture> Canvas::record(const std::function<void()>& paint) {
    const PixelSize pixels = size();
    SdlHandle<SDL_Texture> frame{SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888,
                                                   SDL_TEXTUREACCESS_TARGET, pixels.width, pixels.height)};
    if (!frame || SDL_SetRenderTarget(&renderer_, frame.get()) != 0) return {};
    paint();
    SDL_SetRenderTarget(&renderer_, nullptr);
    return frame;
}

void Canvas::replay(SDL_Texture& frame, const Rect& window) {
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_RenderCopy(&renderer_, &frame, nullptr, nullptr);
    clipTo(window);
}

void Canvas::restore(SDL_Texture* frame, const Rect& area) {
    clipTo(area);
    const auto pixels = convert<SDL_Rect>(area);
    if (frame) {
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(&renderer_, frame, &pixels, &pixels);
        return;
    }
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&renderer_, &pixels);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void Canvas::clipTo(const Rect& window) {
    const auto clip = convert<SDL_Rect>(rounded(window));
    SDL_RenderSetClipRect(&renderer_, &clip);
}

Stroke Canvas::fill(const Placement& placement) {
    return {.area = rounded(placement.toPixels(placement.bounds)),
            .tint = placement.tint,
            .alpha = alphaByte(placement.alpha)};
}

std::optional<Stroke> Canvas::draw(const Sprite& sprite, const Placement& placement) {
    if (!sprite.texture || sprite.texels.empty()) return std::nullopt;
    // A background needs neither blending nor a soft edge, and is by far the largest thing to draw.
    const bool solid = sprite.opaque && placement.upright() && placement.alpha >= 1;
    const Rect covered = Transform::between(unitSquare, placement.bounds)(sprite.extent);
    Rect texels = solid ? sprite.texels : sprite.texelsWithFrame();
    if (placement.mask) {
        texels = intersection(texels, rounded(Transform::between(covered, sprite.texels)(*placement.mask)));
    }
    if (texels.empty()) return std::nullopt;
    std::optional<Stroke> stroke =
        copy(sprite, texels, placement.toPixels * Transform::between(sprite.texels, covered));
    if (!stroke) return stroke;
    stroke->blended = !solid;
    stroke->tint = placement.tint;
    stroke->alpha = alphaByte(placement.alpha);
    cropToTarget(*stroke);
    if (keepsFrames_) stretchOnce(sprite, *stroke);
    if (keepsFrames_ && (stroke->degrees != 0 || stroke->mirrored))
        stroke->premultiplied = premultipliedOf(sprite);
    stroke->faint = keepsFrames_ && stroke->texture == sprite.texture.get() && isFaint(*stroke);
    return stroke;
}

/// SDL blends a faint or tinted sprite several times slower than a plain one, and on one core; a screen's
/// backdrop, and the pictures that come and go with it, fade in and out at their own size.
bool Canvas::isFaint(const Stroke& stroke) {
    constexpr double fromPixels = RowTeam::sharedFromPixels;  // Below it SDL is as quick as one core here.
    const bool asItIs = stroke.degrees == 0 && !stroke.mirrored &&
                        stroke.texels.width() == stroke.area.width() &&
                        stroke.texels.height() == stroke.area.height();
    const bool modulated = stroke.alpha != SDL_ALPHA_OPAQUE || stroke.tint != Color{};
    return asItIs && modulated && stroke.blended && stroke.area.width() * stroke.area.height() >= fromPixels;
}

/// At the target's edges SDL stretches all of a sprite before it clips it. So one that reaches far beyond the
/// target, like a strip along the bottom edge, is cut down to the texels in sight, and a few beyond, which
/// the filter mixes in.
void Canvas::cropToTarget(Stroke& stroke) const {
    constexpr double filterReach = 2;  // Texels.
    const Size pixels = size().asSize();
    const Rect inSight = intersection(stroke.area, {0, 0, pixels.width, pixels.height});
    const bool stretched =
        stroke.texels.width() != stroke.area.width() || stroke.texels.height() != stroke.area.height();
    if (!stretched || stroke.degrees != 0 || stroke.mirrored || inSight.empty() || inSight == stroke.area)
        return;
    const Transform toTexels = Transform::between(stroke.area, stroke.texels);
    const Rect wanted = toTexels(inSight);
    const Rect texels =
        intersection({std::floor(wanted.left) - filterReach, std::floor(wanted.top) - filterReach,
                      std::ceil(wanted.right) + filterReach, std::ceil(wanted.bottom) + filterReach},
                     stroke.texels);
    stroke.area = rounded(Transform::between(stroke.texels, stroke.area)(texels));
    stroke.texels = texels;
}

/// The software renderer stretches a sprite each time it draws it, which costs more than all the rest. So a
/// sprite that is drawn upright at the same size twice running is stretched once, by the renderer itself, and
/// then copied pixel for pixel. One that grows or shrinks is stretched as it goes. That holds for those that
/// span the screen too, such as a shade behind a window: SDL would stretch all of it for each small part of
/// the frame drawn again, and only what is in sight is kept (`cropToTarget`).
void Canvas::stretchOnce(const Sprite& sprite, Stroke& stroke) {
    constexpr std::size_t keptSizes = 2;  // A card that swells when tapped comes back to its size.
    const Size pixels{stroke.area.width(), stroke.area.height()};
    const bool stretched = pixels.width != stroke.texels.width() || pixels.height != stroke.texels.height();
    if (!stretched || stroke.degrees != 0 || stroke.mirrored) return;
    std::vector<Stretch>& stretches = sprite.stretches;
    auto known = std::ranges::find_if(stretches, [&](const Stretch& stretch) {
        return stretch.texels == stroke.texels && stretch.pixels == pixels;
    });
    if (known == stretches.end()) {
        // Not one that this frame draws: its stroke holds the texture.
        const auto stale =
            std::ranges::find_if(stretches, [&](const Stretch& kept) { return kept.lastFrame != frame_; });
        if (stretches.size() >= keptSizes + 1 && stale != stretches.end()) stretches.erase(stale);
        stretches.push_back({stroke.texels, pixels, {}});  // Wanted once; made if wanted again.
        return;
    }
    if (!known->texture) {
        known->texture = stretch(*sprite.texture, stroke);
        if (!known->texture) return;
        known = dropLargeStretchesBut(stretches, known);
    }
    known->lastFrame = frame_;
    stroke.texture = known->texture.get();
    stroke.texels = {0, 0, pixels.width, pixels.height};
}

/// Other sizes are kept for a sprite that comes back to them, as a card does after it swells; but not large
/// ones, which a sprite passes through as it slides in at the screen's edge or is cut by it, unless this
/// frame draws them too, at another place.
std::vector<Stretch>::iterator Canvas::dropLargeStretchesBut(std::vector<Stretch>& stretches,
                                                             std::vector<Stretch>::iterator kept) const {
    constexpr double keptAsideShareOfTarget = 1.0 / 16;
    const Size target = size().asSize();
    Stretch current = std::move(*kept);
    std::erase_if(stretches, [&](const Stretch& other) {
        const bool large =
            other.pixels.width * other.pixels.height > keptAsideShareOfTarget * target.width * target.height;
        return !other.texture || (large && other.lastFrame != frame_);
    });
    stretches.push_back(std::move(current));
    return std::prev(stretches.end());
}

/// SDL takes an upright rectangle, which it mirrors and then turns about its centre. It is put on whole
/// pixels, as the software renderer would round every figure down, and so that a motion of less than a pixel
/// leaves the frame as it was.
std::optional<Stroke> Canvas::copy(const Sprite& sprite, const Rect& texels,
                                   const Transform& toPixels) const {
    const Rect area =
        rounded(Rect::around(toPixels(texels.centre()), toPixels.sides({texels.width(), texels.height()})));
    if (area.empty()) return std::nullopt;
    return Stroke{.texture = sprite.texture.get(),
                  .texels = texels,
                  .area = area,
                  .degrees = std::atan2(-toPixels.c, toPixels.d) * 180 / std::numbers::pi,
                  .mirrored = toPixels.a * toPixels.d < toPixels.b * toPixels.c};
}

void Canvas::perform(const Stroke& stroke) {
    if ((stroke.degrees != 0 || stroke.mirrored) && turnItself(stroke)) return;
    if (stroke.faint && blendFaintItself(stroke)) return;
    if (!stroke.texture) {
        SDL_SetRenderDrawColor(&renderer_, stroke.tint.r, stroke.tint.g, stroke.tint.b, stroke.alpha);
        const auto area = convert<SDL_FRect>(stroke.area);
        SDL_RenderFillRectF(&renderer_, &area);
        return;
    }
    SDL_SetTextureBlendMode(stroke.texture, stroke.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(stroke.texture, stroke.tint.r, stroke.tint.g, stroke.tint.b);
    SDL_SetTextureAlphaMod(stroke.texture, stroke.alpha);
    const auto from = convert<SDL_Rect>(stroke.texels);
    const bool asItIs = stroke.degrees == 0 && !stroke.mirrored &&
                        stroke.texels.width() == stroke.area.width() &&
                        stroke.texels.height() == stroke.area.height();
    if (asItIs) {  // The software renderer then spares its copies of the sprite.
        const auto to = convert<SDL_Rect>(stroke.area);
        SDL_RenderCopy(&renderer_, stroke.texture, &from, &to);
        return;
    }
    if (stroke.degrees == 0 && !stroke.mirrored && isCutByClip(stroke.area)) {
        if (const SdlHandle<SDL_Texture> whole = stretch(*stroke.texture, stroke)) {
            Stroke stretched = stroke;
            stretched.texture = whole.get();
            stretched.texels = {0, 0, stroke.area.width(), stroke.area.height()};
            perform(stretched);
            return;
        }
    }
    const auto to = convert<SDL_FRect>(stroke.area);
    SDL_RenderCopyExF(&renderer_, stroke.texture, &from, &to, stroke.degrees, nullptr,
                      stroke.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

/// The software renderer stretches the part of a sprite that the clip lets through from texels rounded to
/// that part, which shifts them: a part of a frame drawn again would not match the rest. At the target's
/// edges it stretches the whole sprite first, and then clips the copy; inside the target that is left to us.
bool Canvas::isCutByClip(const Rect& area) const {
    if (!keepsFrames_ || !SDL_RenderIsClipEnabled(&renderer_)) return false;
    SDL_Rect sdlClip{};
    SDL_RenderGetClipRect(&renderer_, &sdlClip);
    const Rect clip{static_cast<double>(sdlClip.x), static_cast<double>(sdlClip.y),
                    static_cast<double>(sdlClip.x + sdlClip.w), static_cast<double>(sdlClip.y + sdlClip.h)};
    const Size pixels = size().asSize();
    const bool inTarget = intersection(area, {0, 0, pixels.width, pixels.height}) == area;
    const Rect seen = intersection(area, clip);
    return inTarget && !seen.empty() && seen != area;
}

/// Only the software renderer's streaming textures can be read: they are surfaces in memory.
const std::vector<std::uint32_t>* Canvas::premultipliedOf(const Sprite& sprite) const {
    if (sprite.premultiplied.empty()) {
        void* pixels = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(sprite.texture.get(), nullptr, nullptr, &width, &height);
        if (SDL_LockTexture(sprite.texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
        sprite.premultiplied =
            premultiplied({static_cast<const std::uint8_t*>(pixels), pitch, width, height});
        SDL_UnlockTexture(sprite.texture.get());
    }
    return &sprite.premultiplied;
}

/// On the software renderer, a sprite that is turned or mirrored is drawn here rather than by SDL, which
/// would make a turned copy of the whole sprite each time, however little of it the clip lets through.
bool Canvas::turnItself(const Stroke& stroke) {
    SDL_Rect clip{};
    SDL_Surface* const onto = stroke.premultiplied ? readyToDrawOn(renderer_, target(), clip) : nullptr;
    if (!onto) return false;
    int width = 0;
    SDL_QueryTexture(stroke.texture, nullptr, nullptr, &width, nullptr);
    const auto texels = convert<SDL_Rect>(stroke.texels);
    const auto* first = reinterpret_cast<const std::uint8_t*>(
        stroke.premultiplied->data() + static_cast<std::ptrdiff_t>(texels.y) * width + texels.x);
    return drawTurned({first, width * static_cast<int>(sizeof(std::uint32_t)), texels.w, texels.h},
                      {.area = stroke.area,
                       .degrees = stroke.degrees,
                       .mirrored = stroke.mirrored,
                       .tint = stroke.tint,
                       .alpha = stroke.alpha},
                      *onto, clip, team_.get());
}

/// From the texels that the software renderer's streaming texture keeps in memory.
bool Canvas::blendFaintItself(const Stroke& stroke) {
    SDL_Rect clip{};
    SDL_Surface* const onto = readyToDrawOn(renderer_, target(), clip);
    void* pixels = nullptr;
    int pitch = 0;
    const auto part = convert<SDL_Rect>(stroke.texels);
    if (!onto || SDL_LockTexture(stroke.texture, &part, &pixels, &pitch) != 0) return false;
    const bool drawn = drawFaint({static_cast<const std::uint8_t*>(pixels), pitch, part.w, part.h},
                                 {.area = stroke.area, .tint = stroke.tint, .alpha = stroke.alpha}, *onto,
                                 clip, team_.get());
    SDL_UnlockTexture(stroke.texture);
    return drawn;
}

SDL_Surface* Canvas::target() const {
    if (pixels_) return pixels_;
    SDL_Window* const window = SDL_RenderGetWindow(&renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

}  // namespace plumora
