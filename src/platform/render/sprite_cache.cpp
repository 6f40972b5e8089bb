/*
 * Makes sprites on demand, finds them again by key and keeps them between frames within a byte
 * budget. A new entry starts as a draft, prepared on the spot or on another thread; the upload is
 * left to the thread that asks, as it needs the renderer. Each use stamps the entry with the
 * frame's number, by which the end of the frame picks what to drop.
 */
#include "platform/render/sprite_cache.h"

#include <algorithm>

#include <SDL.h>

namespace plumora {
namespace {

SdlHandle<SDL_Texture> upload(SDL_Renderer& renderer, const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    // The canvas reads the software renderer's sprites to turn them itself; elsewhere that would cost a copy.
    const bool readable = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SdlHandle<SDL_Texture> texture{SDL_CreateTexture(
        &renderer, SDL_PIXELFORMAT_BGRA32, readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
        bitmap.width(), bitmap.height())};
    if (!texture) return {};
    SDL_UpdateTexture(texture.get(), nullptr, &bitmap.at(0, 0),
                      bitmap.width() * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

const Sprite& SpriteCache::get(const std::string& key, const Maker& make) {
    // If the same key was begun on another thread, this waits for that draft.
    return finish(use(key, make, std::launch::deferred));
}

const Sprite* SpriteCache::getWhenReady(const std::string& key, const Maker& make) {
    Entry& entry = use(key, make, std::launch::async);
    const bool underWay =
        entry.draft.valid() && entry.draft.wait_for(std::chrono::seconds{0}) == std::future_status::timeout;
    return underWay ? nullptr : &finish(entry);
}

/// Transparent margins are cut off: they would cost as much to keep and to draw as the rest.
SpriteCache::Draft SpriteCache::draftOf(Artwork artwork) {
    Bitmap& bitmap = artwork.bitmap;
    if (bitmap.empty()) return {};
    const Size size = bitmap.size().asSize();
    const Rect visible = bitmap.visibleBox();
    // Measured before the crop, as the visible box counts in the uncropped bitmap's pixels.
    // Opacity is also read first, because the frame's texels are transparent.
    const Transform toExtent = Transform::between({0, 0, size.width, size.height}, artwork.extent);
    const bool opaque = bitmap.opaque();
    bitmap.crop(visible);
    bitmap.addFrame();
    return {std::move(bitmap), toExtent(visible), opaque};
}

SpriteCache::Entry& SpriteCache::use(const std::string& key, const Maker& make, std::launch how) {
    const auto [place, isNew] = entries_.try_emplace(key);
    Entry& entry = place->second;
    if (isNew) entry.draft = std::async(how, [make] { return draftOf(make()); });
    entry.lastFrame = frame_;
    return entry;
}

const Sprite& SpriteCache::finish(Entry& entry) {
    // Taking the draft leaves the future invalid, so an entry is uploaded and its bytes counted
    // only once.
    if (!entry.draft.valid()) return entry.sprite;
    const Draft draft = entry.draft.get();
    const Size size = draft.framed.size().asSize();
    // Artwork of 10 by 6 is framed to 12 by 8, and lies from (1, 1) to (11, 7).
    entry.sprite = {
        upload(renderer_, draft.framed), {1, 1, size.width - 1, size.height - 1}, draft.extent, draft.opaque};
    entry.bytes = sizeof(Sprite) + static_cast<std::size_t>(size.width * size.height) * sizeof(Pixel);
    bytes_ += entry.bytes;
    return entry.sprite;
}

void SpriteCache::drop(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    bytes_ -= found->second.bytes;
    entries_.erase(found);
}

void SpriteCache::endFrame(std::size_t budgetBytes) {
    while (bytes_ > budgetBytes) {
        // Being over the budget means that some entry has bytes, so there is one to find.
        const auto stalest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the stalest was used in this frame, all were, and the cache stays over its
        // budget.
        if (stalest->second.lastFrame == frame_) break;
        bytes_ -= stalest->second.bytes;
        entries_.erase(stalest);
    }
    // A stretched copy costs as much memory as a frame's share of the screen, and is made again in two
    // frames.
    for (auto& [key, entry] : entries_) {
        if (entry.lastFrame != frame_) entry.sprite.stretches.clear();
    }
    ++frame_;
}

}  // namespace plumora
