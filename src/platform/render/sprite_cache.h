#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/artwork.h"

namespace plumora {

/// Part of a sprite, stretched once to the size at which it stays on the screen.
struct Stretch {
    Rect texels;  ///< Of the sprite.
    Size pixels;
    SdlHandle<SDL_Texture> texture;  ///< Null while it is only wanted.
    std::uint64_t lastFrame = 0;     ///< The canvas's count of frames when it was last drawn.
};

/// Artwork as a texture, inside a frame of one transparent texel.
struct Sprite {
    SdlHandle<SDL_Texture> texture;  ///< Null when there is nothing to draw.
    Rect texels;                     ///< Where the artwork lies in the texture.
    Rect extent;                     ///< As in `Artwork`.
    bool opaque = false;
    /// Kept by the canvas; they go with the sprite.
    mutable std::vector<Stretch> stretches;
    /// All its texels with their colours multiplied by their alpha, once the canvas has drawn it turned.
    mutable std::vector<std::uint32_t> premultiplied;

    Rect texelsWithFrame() const { return {0, 0, texels.right + 1, texels.bottom + 1}; }
};

/// Keeps the sprites that were drawn most recently.
class SpriteCache {
public:
    using Maker = std::function<Artwork()>;

    explicit SpriteCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Calls `make` unless a sprite is known by `key`.
    const Sprite& get(const std::string& key, const Maker& make);
    /// The same, but a copy of `make` runs on another thread; null until that is done.
    const Sprite* getWhenReady(const std::string& key, const Maker& make);
    /// Forgets a sprite that is done with; one that is still being made is let go once it is.
    void drop(const std::string& key);
    /// Drops the stalest sprites until the rest fit into `budgetBytes`, but none that this frame has used.
    /// Those that it has not used let go of their stretched copies.
    void endFrame(std::size_t budgetBytes);
    std::size_t bytes() const { return bytes_; }

private:
    /// All of a sprite that can be made without the renderer.
    struct Draft {
        Bitmap framed;
        Rect extent;
        bool opaque = false;
    };

    struct Entry {
        std::future<Draft> draft;  ///< Valid until the sprite has been made of it.
        Sprite sprite;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    static Draft draftOf(Artwork artwork);
    Entry& use(const std::string& key, const Maker& make, std::launch how);
    const Sprite& finish(Entry& entry);

    SDL_Renderer& renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace plumora
