#include "platform/host/window.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/host/heap.h"
#include "platform/render/picture_codec.h"

namespace plumora {
namespace {

std::runtime_error failure(const std::string& what) {
    return std::runtime_error{what + " (" + SDL_GetError() + ")"};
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

void setIcon(SDL_Window& window, const PlatformConfig& config) {
    const Files files{config.resources, config.documents};
    Bitmap icon =
        decodePicture(files.read(Folder::Resources, "Images/icon.png", maxPictureFileBytes).value_or(""));
    if (!icon.empty()) SDL_SetWindowIcon(&window, icon.surface().get());
}

}  // namespace

Window::Video::Video() {
    shareOneHeap();  // Before the drivers start their threads.
    chooseVideoDrivers();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw failure("there is no display to play on");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // Without it there are still the mouse and the keyboard.
    SDL_StopTextInput();                         // Or an input method would keep keys to itself.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);   // Everything is flat.
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const PlatformConfig& config)
    : window_(openWindow(config)),
      renderer_(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_) throw failure("cannot draw in the window");
    setIcon(*window_, config);
    SDL_ShowWindow(window_.get());
}

void Window::present() const {
    SDL_RenderPresent(renderer_.get());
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
