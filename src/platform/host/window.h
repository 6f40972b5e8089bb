#pragma once

#include "platform/platform.h"
#include "platform/render/sdl_handle.h"

namespace plumora {

/// SDL's video and controllers, and the game's one window.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Window(const PlatformConfig& config);

    SDL_Renderer& renderer() const { return *renderer_; }
    /// Shows what has been drawn.
    void present() const;
    /// Sleeps until an event comes, or for `limit`. False, at once, where that would cost more than it saves.
    bool waitForEvent(std::chrono::milliseconds limit) const;
    /// In the units of the mouse's position; on a high-DPI display each is several pixels.
    PixelSize size() const;
    PixelSize pixels() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
};

}  // namespace plumora
