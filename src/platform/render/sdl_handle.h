/*
 * Lets SDL objects be held by unique_ptr through one deleter that picks its overload by type,
 * without including SDL's own headers.
 */
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace plumora {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class Object>
using SdlHandle = std::unique_ptr<Object, SdlDeleter>;

}  // namespace plumora
