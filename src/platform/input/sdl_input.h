#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "platform/display/screen.h"
#include "platform/input/input_sink.h"
#include "platform/system/device.h"

union SDL_Event;

namespace plumora {

/// Turns SDL's events of the mouse, fingers, keyboard and controllers into the game's.
class SdlInput {
public:
    SdlInput(InputSink& sink, const Screen& screen, OperatingSystem system)
        : sink_(sink), screen_(screen), system_(system) {}

    /// `window` is the window's size, in the units of the mouse's position.
    void handle(const SDL_Event& event, PixelSize window);
    /// Ends a touch whose end will not be seen.
    void cancelTouch();

private:
    using PointerId = std::int64_t;

    void mouse(TouchPhase phase, std::uint32_t device, Vec2 position, PixelSize window);
    void finger(TouchPhase phase, const SDL_Event& event, PixelSize window);
    void point(TouchPhase phase, PointerId pointer, Vec2 position, PixelSize window);
    void keyboard(const SDL_Event& event);
    void send(std::optional<KeyEvent> event, bool pressed);
    void stick(const SDL_Event& event);

    InputSink& sink_;
    const Screen& screen_;
    OperatingSystem system_;
    std::optional<PointerId> pointer_;  ///< The game follows one touch at a time.
    Vec2 pointerPosition_;
    std::set<std::int32_t> heldKeys_;
};

}  // namespace plumora
