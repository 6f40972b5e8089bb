#include "platform/render/canvas.h"

#include <cmath>
#include <numbers>

#include <SDL.h>

namespace plumora {
namespace {

/// Halves always go up, so that a rectangle of a whole size keeps it wherever it stands.
Rect rounded(const Rect& rect) {
    constexpr double justOverHalf = 0.501;
    const auto round = [](double value) { return std::floor(value + justOverHalf); };
    return {round(rect.left), round(rect.top), round(rect.right), round(rect.bottom)};
}

template <class SdlRect>
SdlRect convert(const Rect& rect) {
    using Number = decltype(SdlRect::x);
    return {static_cast<Number>(rect.left), static_cast<Number>(rect.top), static_cast<Number>(rect.width()),
            static_cast<Number>(rect.height())};
}

Uint8 alphaByte(double alpha) {
    return static_cast<Uint8>(std::lround(alpha * SDL_ALPHA_OPAQUE));
}

}  // namespace

Canvas::Canvas(SDL_Renderer& renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer_, &info);
    wholePixelsOnly_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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

void Canvas::clipTo(const Rect& window) {
    const auto clip = convert<SDL_Rect>(rounded(window));
    SDL_RenderSetClipRect(&renderer_, &clip);
}

void Canvas::fill(const Placement& placement) {
    const Color colour = placement.tint;
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, alphaByte(placement.alpha));
    const auto area = convert<SDL_FRect>(rounded(placement.toPixels(placement.bounds)));
    SDL_RenderFillRectF(&renderer_, &area);
}

void Canvas::draw(const Sprite& sprite, const Placement& placement) {
    if (!sprite.texture || sprite.texels.empty()) return;
    // A background needs neither blending nor a soft edge, and is by far the largest thing to draw.
    const bool solid = sprite.opaque && placement.upright() && placement.alpha >= 1;
    SDL_SetTextureBlendMode(sprite.texture.get(), solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(sprite.texture.get(), placement.tint.r, placement.tint.g, placement.tint.b);
    SDL_SetTextureAlphaMod(sprite.texture.get(), alphaByte(placement.alpha));

    const Rect covered = Transform::between(unitSquare, placement.bounds)(sprite.extent);
    Rect texels = solid ? sprite.texels : sprite.texelsWithFrame();
    if (placement.mask) {
        texels = intersection(texels, rounded(Transform::between(covered, sprite.texels)(*placement.mask)));
    }
    if (!texels.empty())
        copy(sprite, texels, placement.toPixels * Transform::between(sprite.texels, covered));
}

/// SDL takes an upright rectangle, which it mirrors and then turns about its centre.
void Canvas::copy(const Sprite& sprite, const Rect& texels, const Transform& toPixels) {
    Rect area = Rect::around(toPixels(texels.centre()), toPixels.sides({texels.width(), texels.height()}));
    if (wholePixelsOnly_) area = rounded(area);  // The software renderer would round every figure down.
    if (area.empty()) return;
    const double degrees = std::atan2(-toPixels.c, toPixels.d) * 180 / std::numbers::pi;
    const bool mirrored = toPixels.a * toPixels.d < toPixels.b * toPixels.c;
    const auto from = convert<SDL_Rect>(texels);
    const auto to = convert<SDL_FRect>(area);
    SDL_RenderCopyExF(&renderer_, sprite.texture.get(), &from, &to, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace plumora
