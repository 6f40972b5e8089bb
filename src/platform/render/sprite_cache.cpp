#include "platform/render/sprite_cache.h"

#include <algorithm>

#include <SDL.h>

namespace plumora {
namespace {

Sprite upload(SDL_Renderer& renderer, Artwork artwork) {
    if (artwork.bitmap.empty()) return {};
    const Size size = artwork.bitmap.size().asSize();
    const bool opaque = artwork.bitmap.opaque();
    Bitmap& bitmap = artwork.bitmap = artwork.bitmap.framed();
    SdlHandle<SDL_Texture> texture{SDL_CreateTexture(
        &renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width(), bitmap.height())};
    if (!texture) return {};
    SDL_UpdateTexture(texture.get(), nullptr, &bitmap.at(0, 0),
                      bitmap.width() * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), {1, 1, size.width + 1, size.height + 1}, artwork.extent, opaque};
}

std::size_t bytesOf(const Sprite& sprite) {
    const Rect texels = sprite.texelsWithFrame();
    return sizeof(Sprite) + static_cast<std::size_t>(texels.width() * texels.height()) * sizeof(Pixel);
}

}  // namespace

const Sprite& SpriteCache::get(const std::string& key, const std::function<Artwork()>& make) {
    const auto [place, isNew] = entries_.try_emplace(key);
    Entry& entry = place->second;
    if (isNew) {
        entry.sprite = upload(renderer_, make());
        entry.bytes = bytesOf(entry.sprite);
        bytes_ += entry.bytes;
    }
    entry.lastFrame = frame_;
    return entry.sprite;
}

void SpriteCache::endFrame(std::size_t budgetBytes) {
    while (bytes_ > budgetBytes) {
        const auto stalest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (stalest->second.lastFrame == frame_) break;
        bytes_ -= stalest->second.bytes;
        entries_.erase(stalest);
    }
    ++frame_;
}

}  // namespace plumora
