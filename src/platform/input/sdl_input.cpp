/*
 * Passes SDL's events on to the sink as touches in content units, key events and stick positions.
 * `handle` sorts them by type: mouse and fingers meet in `point`, keys and controller buttons in
 * `send`. Between events it remembers the one pointer being followed, its last position and the
 * keys held down, so that a touch can be cancelled where it was and a release is sent only after
 * its press.
 */
#include "platform/input/sdl_input.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/input/key_map.h"

namespace plumora {
namespace {

constexpr std::int64_t mousePointer = -1;

/// A key pressed with one of these is meant for the window manager.
constexpr int chordModifiers = KMOD_CTRL | KMOD_ALT | KMOD_GUI;

/// In the order of `SDL_GameControllerAxis`.
constexpr std::array stickAxes{"leftX", "leftY", "rightX", "rightY"};

template <class Event>
Vec2 positionOf(const Event& event) {
    return {static_cast<double>(event.x), static_cast<double>(event.y)};
}

}  // namespace

void SdlInput::handle(const SDL_Event& event, PixelSize window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                         event.button.which, positionOf(event.button), window);
        case SDL_MOUSEMOTION:
            return mouse(TouchPhase::Moved, event.motion.which, positionOf(event.motion), window);
        case SDL_FINGERDOWN: return finger(TouchPhase::Began, event, window);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved, event, window);
        case SDL_FINGERUP: return finger(TouchPhase::Ended, event, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return keyboard(event);
        case SDL_CONTROLLERBUTTONDOWN: return send(controllerPress(event.cbutton.button, system_), true);
        case SDL_CONTROLLERBUTTONUP: return send(controllerPress(event.cbutton.button, system_), false);
        case SDL_CONTROLLERAXISMOTION: return stick(event);
        // SDL announces the controllers that were there from the start too, and closes all when it quits.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        // `which` is an instance id here but a device index when a controller is added, hence the
        // look-up.
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        default: return;
    }
}

void SdlInput::cancelTouch() {
    // The pointer is cleared before the sink hears of it, so a second call sends nothing.
    if (std::exchange(pointer_, std::nullopt)) sink_.touch({TouchPhase::Cancelled, pointerPosition_});
}

void SdlInput::mouse(TouchPhase phase, std::uint32_t device, Vec2 position, PixelSize window) {
    if (device != SDL_TOUCH_MOUSEID) point(phase, mousePointer, position, window);  // Else a finger's echo.
}

void SdlInput::finger(TouchPhase phase, const SDL_Event& event, PixelSize window) {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // The mouse's echo.
    // SDL gives fingers as fractions of the window: 0.5 across a width of 1280 is 640.
    const Vec2 share = positionOf(event.tfinger);
    point(phase, event.tfinger.fingerId, {share.x * window.width, share.y * window.height}, window);
}

void SdlInput::point(TouchPhase phase, PointerId pointer, Vec2 position, PixelSize window) {
    const Vec2 content = screen_.toPixels(window).inverse(position);
    if (phase == TouchPhase::Began) {
        // Objects that are parked off screen must not be hit through the black bars.
        if (!screen_.visible.contains(content)) return;
        cancelTouch();  // The newest finger counts, so that a hand resting on the glass blocks nothing.
        pointer_ = pointer;
    }
    // Drops the mouse's moves without a press, and whatever a replaced finger still does. Only the
    // start of a touch is checked against the visible area, so a drag may leave it and still end
    // properly.
    if (pointer_ != pointer) return;
    if (phase == TouchPhase::Ended) pointer_.reset();
    pointerPosition_ = content;
    sink_.touch({phase, content});
}

void SdlInput::keyboard(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool pressed = event.type == SDL_KEYDOWN;
    // Releases pass even with a modifier down, or a key let go during a chord would stay held.
    if (pressed && (event.key.repeat != 0 || (key.mod & chordModifiers) != 0)) return;
    // A release counts only if its press did: after Ctrl+S, the S is not in the set and its
    // release sends nothing.
    const bool changed = pressed ? heldKeys_.insert(key.sym).second : heldKeys_.erase(key.sym) > 0;
    if (changed) send(keyboardPress(key.sym, system_), pressed);
}

void SdlInput::send(std::optional<KeyEvent> event, bool pressed) {
    if (!event) return;
    event->phase = pressed ? KeyPhase::Down : KeyPhase::Up;
    sink_.key(std::move(*event));
}

void SdlInput::stick(const SDL_Event& event) {
    // SDL numbers the triggers after the four stick axes, so they are dropped here.
    if (event.caxis.axis >= stickAxes.size()) return;
    const double value = static_cast<double>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
    // The range is lopsided: -32768 / 32767 falls just below -1.
    sink_.axis({stickAxes[event.caxis.axis], std::max(value, -1.0)});
}

}  // namespace plumora
