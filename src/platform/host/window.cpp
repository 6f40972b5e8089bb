#include "platform/host/window.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/host/heap.h"
#include "platform/host/open_gl_probe.h"
#include "platform/render/picture_codec.h"

namespace plumora {
namespace {

/// A line for the player, and one with SDL's own words for whoever looks into it.
std::runtime_error failure(const std::string& what) {
    return std::runtime_error{what + "\nSDL says: " + SDL_GetError()};
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL ends up with a driver that shows nothing, and the game would run unseen.
void chooseVideoDrivers() {
    if (isSet("SDL_VIDEODRIVER")) return;
    std::string drivers;
    if (isSet("DISPLAY")) drivers += "x11,";
    if (isSet("WAYLAND_DISPLAY")) drivers += "wayland,";
    drivers += "kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

SdlHandle<SDL_Window> openWindow(const PlatformConfig& config) {
    PixelSize size = config.size;
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // The metrics are taken at once, which may be before the window manager has enlarged the window.
        if (SDL_Rect desktop; SDL_GetDisplayBounds(0, &desktop) == 0) size = {desktop.w, desktop.h};
    }
    SdlHandle<SDL_Window> window{SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                  SDL_WINDOWPOS_CENTERED, size.width, size.height, flags)};
    if (!window) throw failure("cannot open a window");
    return window;
}

/// Null when the window's own surface cannot be had.
SdlHandle<SDL_Renderer> softwareRenderer(SDL_Window& window) {
    // Or SDL would show the surface through an OpenGL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SdlHandle<SDL_Renderer>{SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE)};
}

/// Mesa's rasterisers that run on the CPU. They cost several cores where the software renderer needs a
/// fraction of one, since it redraws only what changed.
std::optional<std::string> cpuRasteriser(const std::string& openGl) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast"}) {
        if (openGl.find(name) != std::string::npos) return name;
    }
    return std::nullopt;
}

/// Says once which way the window is drawn, and why. It is news, not a complaint, so it goes to standard
/// output.
void tell(const std::string& line) {
    std::cout << "plumora: " << line << std::endl;
}

/// Something has gone wrong, though the game plays on.
void complain(const std::string& line) {
    std::cerr << "plumora: " << line << '\n';
}

SdlHandle<SDL_Renderer> openRenderer(SDL_Window& window, RenderPath path, OpenGlProbe* probe) {
    if (path == RenderPath::Software) {
        if (auto renderer = softwareRenderer(window)) {
            tell("drawing with the software renderer, as asked");
            return renderer;
        }
        complain(std::string{"cannot draw into the window's own pixels ("} + SDL_GetError() +
                 "); drawing whole frames with the graphics driver");
    }
    if (path == RenderPath::Auto) {
        const auto rasteriser = cpuRasteriser(probe ? probe->renderer() : "");
        if (rasteriser) {
            if (auto renderer = softwareRenderer(window)) {
                tell("drawing with the software renderer, as OpenGL here is " + *rasteriser +
                     ", which draws on the CPU");
                return renderer;
            }
            complain(std::string{"cannot draw into the window's own pixels ("} + SDL_GetError() +
                     "); drawing whole frames with " + *rasteriser);
        }
    }
    SdlHandle<SDL_Renderer> accelerated{
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    if (!accelerated && path == RenderPath::Auto) {
        tell("drawing with the software renderer, as there is no graphics driver");
        return softwareRenderer(window);
    }
    if (accelerated) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(accelerated.get(), &info);
        const std::string why = path == RenderPath::Accelerated ? ", as asked" : "";
        if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
            tell("drawing with the software renderer, as SDL_RENDER_DRIVER asks");
        } else {
            tell(std::string{"drawing with the graphics driver ("} + info.name + ")" + why);
        }
    }
    return accelerated;
}

bool drawsIntoSurface(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void setIcon(SDL_Window& window, const PlatformConfig& config) {
    const Files files{config.resources, config.documents};
    Bitmap icon =
        decodePicture(files.read(Folder::Resources, "Images/icon.png", maxPictureFileBytes).value_or(""));
    if (!icon.empty()) SDL_SetWindowIcon(&window, icon.surface().get());
}

}  // namespace

Window::Video::Video(RenderPath path) {
    shareOneHeap();  // Before the drivers start their threads.
    chooseVideoDrivers();
    if (path == RenderPath::Auto) probe.emplace();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw failure("there is no screen to play on: start the game from the desktop");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // Without it there are still the mouse and the keyboard.
    SDL_StopTextInput();                         // Or an input method would keep keys to itself.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);   // Everything is flat.
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const PlatformConfig& config)
    : video_(config.renderPath),
      window_(openWindow(config)),
      renderer_(openRenderer(*window_, config.renderPath, video_.probe ? &*video_.probe : nullptr)) {
    if (!renderer_) throw failure("cannot draw in the window");
    showsParts_ = drawsIntoSurface(*renderer_);
    setIcon(*window_, config);
    SDL_ShowWindow(window_.get());
}

bool Window::present(const std::vector<Rect>& areas) {
    if (!showsParts_) {
        SDL_RenderPresent(renderer_.get());
        return true;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (const Rect& area : areas) {
        rects.push_back({static_cast<int>(area.left), static_cast<int>(area.top),
                         static_cast<int>(area.width()), static_cast<int>(area.height())});
    }
    SDL_RenderFlush(renderer_.get());
    if (SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size())) == 0)
        return true;
    // Whole frames are shown from now on; they cost more, but never leave the window stale.
    complain(std::string{"cannot show parts of the window ("} + SDL_GetError() + "); showing whole frames");
    showsParts_ = false;
    SDL_RenderPresent(renderer_.get());
    return false;
}

bool Window::waitForEvent(std::chrono::milliseconds limit) const {
    // With a controller, or without a window system, SDL would wake every millisecond to look for events.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_NumJoysticks() > 0 || (driver != "x11" && driver != "wayland")) return false;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
    return true;
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::pixels() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

}  // namespace plumora
