/*
 * Turns an SDL keycode or controller button into a key press with the game's name for it and the
 * native code of the given system. Both entry points search their own table of bindings; for the
 * keyboard, a printable key without a binding falls back to its own character. The result is
 * marked as a press even when a release is being handled, so the caller sets the phase.
 */
#include "platform/input/key_map.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include <SDL.h>

namespace plumora {
namespace {

// Codes left out stay 0: `{99}` gives 99 for `tv` and 0 on Windows and macOS.
struct NativeCodes {
    int tv = 0;
    int windows = 0;
    int macOS = 0;

    // Any system but Windows and macOS gets the `tv` code, so `up` is 38, 126 or else 19.
    int on(OperatingSystem system) const {
        if (system == OperatingSystem::Windows) return windows;
        return system == OperatingSystem::MacOS ? macOS : tv;
    }
};

struct Key {
    std::string_view name;
    NativeCodes codes;
};

// On Windows and macOS a remote's select and back are the letters S and B, so whatever selects or goes back
// reports their codes there.
constexpr Key up{"up", {19, 38, 126}};
constexpr Key down{"down", {20, 40, 125}};
constexpr Key left{"left", {21, 37, 123}};
constexpr Key right{"right", {22, 39, 124}};
constexpr Key enter{"buttonA", {23, 83, 1}};
constexpr Key menu{"menu", {82, 77, 46}};
constexpr Key playPause{"mediaPlayPause", {85, 80, 35}};

struct Binding {
    std::int32_t input;
    Key key;
};

// These bindings win over the fallback for printable keys, so S reports 83 on Windows while an
// unlisted letter reports 0.
constexpr auto keyboard = std::to_array<Binding>({
    {SDLK_UP, up},
    {SDLK_DOWN, down},
    {SDLK_LEFT, left},
    {SDLK_RIGHT, right},
    {SDLK_RETURN, enter},
    {SDLK_KP_ENTER, enter},
    {SDLK_SPACE, enter},
    {SDLK_ESCAPE, {"back", {4, 66, 11}}},
    {SDLK_BACKSPACE, {"deleteBack", {67, 8, 51}}},
    {SDLK_m, menu},
    {SDLK_p, playPause},
    {SDLK_s, {"s", {47, 83, 1}}},
    {SDLK_b, {"b", {30, 66, 11}}},
    {SDLK_r, {"r", {46, 82, 15}}},
    {SDLK_f, {"f", {34, 70, 3}}},
});

constexpr auto controller = std::to_array<Binding>({
    {SDL_CONTROLLER_BUTTON_DPAD_UP, up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, right},
    {SDL_CONTROLLER_BUTTON_A, {"buttonA", {96, 83, 1}}},
    {SDL_CONTROLLER_BUTTON_B, {"buttonB", {97, 66, 11}}},
    {SDL_CONTROLLER_BUTTON_X, {"buttonX", {99}}},
    {SDL_CONTROLLER_BUTTON_Y, {"buttonY", {100}}},
    {SDL_CONTROLLER_BUTTON_BACK, menu},
    {SDL_CONTROLLER_BUTTON_START, playPause},
});

std::optional<KeyEvent> lookUp(std::span<const Binding> bindings, std::int32_t input,
                               OperatingSystem system) {
    const auto binding = std::ranges::find(bindings, input, &Binding::input);
    if (binding == bindings.end()) return std::nullopt;
    return KeyEvent{KeyPhase::Down, std::string{binding->key.name}, binding->key.codes.on(system)};
}

/// The keycode of a printable key is its character, unshifted.
bool isPrintable(std::int32_t keycode) {
    // SDL marks keys without a character, such as the arrows, with the scancode bit. Tab and other
    // control characters lie below the space, which has a binding of its own.
    return keycode > SDLK_SPACE && keycode != SDLK_DELETE && (keycode & SDLK_SCANCODE_MASK) == 0;
}

}  // namespace

std::optional<KeyEvent> keyboardPress(std::int32_t keycode, OperatingSystem system) {
    if (auto press = lookUp(keyboard, keycode, system)) return press;
    if (!isPrintable(keycode)) return std::nullopt;
    // Only ASCII fits in one `char`: 97 becomes "a", but 233 needs the UTF-8 name from SDL.
    const bool ascii = keycode < SDLK_DELETE;
    return KeyEvent{KeyPhase::Down,
                    ascii ? std::string(1, static_cast<char>(keycode)) : SDL_GetKeyName(keycode)};
}

std::optional<KeyEvent> controllerPress(int button, OperatingSystem system) {
    return lookUp(controller, button, system);
}

}  // namespace plumora
