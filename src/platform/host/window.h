#pragma once

#include <optional>
#include <vector>

#include "platform/host/open_gl_probe.h"
#include "platform/platform.h"
#include "platform/render/sdl_handle.h"

namespace plumora {

/// SDL's video and controllers, and the game's one window.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Window(const PlatformConfig& config);

    SDL_Renderer& renderer() const { return *renderer_; }
    /// Shows what has been drawn in `areas`, in pixels. False when the window's pixels were lost, and the
    /// whole frame has to be drawn again.
    bool present(const std::vector<Rect>& areas);
    /// Sleeps until an event comes, or for `limit`. False, at once, where that would cost more than it saves.
    bool waitForEvent(std::chrono::milliseconds limit) const;
    /// In the units of the mouse's position; on a high-DPI display each is several pixels.
    PixelSize size() const;
    PixelSize pixels() const;

private:
    struct Video {
        explicit Video(RenderPath path);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        std::optional<OpenGlProbe> probe;  ///< Where the path is to be chosen by what OpenGL costs.
    };

    Video video_;
    SdlHandle<SDL_Window> window_;
    SdlHandle<SDL_Renderer> renderer_;
    bool showsParts_ = false;  ///< Whether the renderer draws into the window's surface, which shows areas.
};

}  // namespace plumora
