// Keys, touches and controllers, as the window system reports them, to the real game. Twelve bytes make one
// event; a tick passes after each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include <SDL.h>

#include "fuzz/game_session.h"
#include "platform/host/headless_host.h"
#include "platform/input/input_sink.h"
#include "platform/input/sdl_input.h"

using namespace plumora;

namespace {

// Byte 0 chooses the type, bytes 1 to 3 hold small fields and the window's size, and bytes 4 to 7
// and 8 to 11 are two whole numbers.
constexpr std::size_t eventBytes = 12;
constexpr auto eventTypes = std::to_array<std::uint32_t>(
    {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEMOTION, SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP,
     SDL_KEYDOWN, SDL_KEYUP, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_CONTROLLERAXISMOTION});

/// What a window host passes on to the game, passed on to the headless one.
class ToHost final : public InputSink {
public:
    explicit ToHost(HeadlessHost& host) : host_(host) {}

    void touch(const TouchEvent& event) override { host_.touch(event.phase, event.position); }
    void key(KeyEvent event) override { host_.key(event); }
    void axis(const AxisEvent& event) override { host_.axis(event); }

private:
    HeadlessHost& host_;
};

/// The game, and the window system's input that reaches it.
struct Session : GameSession {
    // The host in the base is built first, then the sink that refers to it, then the input that
    // refers to the sink. This order has to stay.
    ToHost sink{host};
    SdlInput input{sink, host.platform().screen, host.platform().device.system()};
};

template <class Number>
Number take(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Copied because the bytes need not be aligned for the type. Nothing checks the range here:
    // the caller must leave room for the whole number, as offsets 4 and 8 do for four bytes out of
    // twelve.
    Number number{};
    std::memcpy(&number, bytes.data() + at, sizeof number);
    return number;
}

/// Within what SDL reports, and a little beyond: a finger lies from 0 to 1 across the window.
float share(std::int16_t raw) {
    // 16384 becomes 1, and the whole range runs from -2 to just under 2, so fingers also lie
    // outside the window.
    constexpr float span = 16384;
    return static_cast<float>(raw) / span;
}

SDL_Event eventOf(std::span<const std::uint8_t> bytes) {
    SDL_Event event{};
    // The remainder turns each byte into a listed type: 14 % 11 = 3 is SDL_FINGERDOWN.
    event.type = eventTypes.at(bytes[0] % eventTypes.size());
    const auto a = take<std::int32_t>(bytes, 4);
    const auto b = take<std::int32_t>(bytes, 8);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // An odd byte marks the click as one that SDL made from a touch. The button runs from
            // 0 to 3, where 0 is none of SDL's buttons.
            event.button = {.type = event.type,
                            .which = bytes[1] % 2 == 0 ? 0 : SDL_TOUCH_MOUSEID,
                            .button = static_cast<std::uint8_t>(bytes[2] % 4),
                            .x = a,
                            .y = b};
            break;
        case SDL_MOUSEMOTION:
            event.motion = {
                .type = event.type, .which = static_cast<std::uint32_t>(bytes[1] % 2), .x = a, .y = b};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Only three devices and three fingers, so that a motion or a release often meets a
            // finger that is already down.
            event.tfinger = {.type = event.type,
                             .touchId = bytes[1] % 3,
                             .fingerId = bytes[2] % 3,
                             .x = share(static_cast<std::int16_t>(a)),
                             .y = share(static_cast<std::int16_t>(b))};
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.key = {
                .type = event.type,
                .repeat = static_cast<std::uint8_t>(bytes[1] % 2),
                .keysym = {.scancode = SDL_SCANCODE_UNKNOWN, .sym = a, .mod = static_cast<std::uint16_t>(b)}};
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: event.cbutton = {.type = event.type, .button = bytes[1]}; break;
        // Of the listed types only the axis motion is left for this case. Its value is the low 16
        // bits of the first number.
        default: event.caxis = {.type = event.type, .axis = bytes[1], .value = static_cast<std::int16_t>(a)};
    }
    return event;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The game goes on from one input to the next, so what an event does may depend on earlier
    // inputs.
    static Session session;
    const std::span<const std::uint8_t> bytes{data, size};
    // An incomplete event at the end is dropped: 30 bytes give two events and leave six unused.
    for (std::size_t at = 0; at + eventBytes <= bytes.size(); at += eventBytes) {
        const auto event = bytes.subspan(at, eventBytes);
        // From 1 x 1 to 2041 x 1531, never empty, and it may change with each event. Byte 2 also
        // serves as the button or finger above.
        const PixelSize window{1 + event[3] * 8, 1 + event[2] * 6};
        session.input.handle(eventOf(event), window);
        session.host.wait(tickLength);
    }
    return 0;
}
