/*
 * Runs the game in a window in real time: each round polls SDL's events, runs the ticks that have
 * come due and draws if something changed. Between rounds it sleeps until the next tick, for a
 * fixed period while minimised, or until an event when only the player can cause a change. A stale
 * window forces a full redraw, and `quietTicks_` measures the calm that allows the long sleep.
 */
#include "platform/host/window_host.h"

#include <random>
#include <thread>

#include <SDL.h>

#include "platform/host/services.h"
#include "platform/host/tick_pacer.h"
#include "platform/host/window.h"
#include "platform/input/sdl_input.h"

namespace plumora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto minimisedPollPeriod = 100ms;
constexpr auto restingPollPeriod = 70ms;  // Within what the pacer catches up.

Surroundings desktop(const Window& window) {
    const auto sinceEpoch = [] { return std::chrono::system_clock::now().time_since_epoch(); };
    // In the seed, `<<` binds tighter than `^`: the random number fills the upper 32 bits, and the
    // clock's count is then mixed in.
    return {.pixels = window.pixels(),
            .sound = Mixer::Output::Device,
            // SDL hands the link to the desktop's opener as one argument; no shell reads it.
            .openLink = [](const std::string& url) { SDL_OpenURL(url.c_str()); },
            .seed = std::uint64_t{std::random_device{}()} << 32 ^ sinceEpoch().count(),
            .wallClock = [sinceEpoch] { return sinceEpoch() / 1s; }};
}

}  // namespace

class WindowHost::Loop {
public:
    explicit Loop(const PlatformConfig& config) : window_(config), services_(config, desktop(window_)) {}

    Platform& platform() { return services_.platform(); }

    void run() {
        drawIfChanged();
        TickPacer pacer{Clock::now()};
        while (step(pacer.takeDue(Clock::now()))) {
            if (minimised_) {
                std::this_thread::sleep_for(minimisedPollPeriod);
                // Time spent minimised is dropped: the fresh pacer counts from now, so no ticks
                // fall due for the pause.
                pacer = TickPacer{Clock::now()};
            } else if (isResting() && window_.waitForEvent(restingPollPeriod)) {
                runTicks(pacer.takeDue(Clock::now()));  // They passed before the event came.
            } else {
                std::this_thread::sleep_until(pacer.nextTick());
            }
        }
    }

    bool step(int ticks) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) return false;
            quietTicks_ = 0;
            handle(event);
        }
        // Ticks stop while minimised, but events are still polled above, as one of them has to
        // bring the window back.
        if (minimised_) return true;
        runTicks(ticks);
        drawIfChanged();
        return true;
    }

private:
    void runTicks(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) services_.tick();
        quietTicks_ += ticks;
    }

    /// Whether only the player can make anything happen. Then ticks need not be punctual.
    bool isResting() {
        if (quietTicks_ < ticksPerSecond || platform().http.busy()) return false;
        const Timeline::Census census = platform().timeline.census();
        return census.timers == 0 && census.tweens == 0;
    }

    void handle(const SDL_Event& event) {
        if (event.type != SDL_WINDOWEVENT) return input_.handle(event, window_.size());
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: windowStale_ = true; return;
            default: return;
        }
    }

    void setMinimised(bool minimised) {
        // Several window events lead here with the same value; only a real switch may cancel the
        // touch and reach the game.
        if (std::exchange(minimised_, minimised) == minimised) return;
        input_.cancelTouch();
        platform().mixer.setPaused(minimised);
        platform().input.system.emit(minimised ? SystemEvent::Suspend : SystemEvent::Resume);
    }

    void drawIfChanged() {
        const bool stale = std::exchange(windowStale_, false);
        // `takeChanged` stands first because it also clears the flags; left set, they would cause
        // another draw next round. An incomplete renderer is drawn again even when nothing has
        // changed.
        if (!services_.takeChanged() && !stale && renderer_.complete()) return;
        if (stale) renderer_.redrawAll();
        // A window that has nothing to show yet may as well wait for the background.
        services_.draw(renderer_, stale ? Pace::Still : Pace::Live);
        if (renderer_.changes().empty()) return;
        // When the window's pixels were lost, the next round redraws everything.
        if (!window_.present(renderer_.changes())) windowStale_ = true;
        quietTicks_ = 0;
    }

    // Declaration order is construction order: the services take their screen size from the
    // window, and the renderer needs both. Destruction runs backwards, so the window and SDL go
    // last.
    Window window_;
    Services services_;
    Renderer renderer_{window_.renderer(), services_.assets(), platform().screen};
    SdlInput input_{services_, platform().screen, platform().device.system()};
    std::int64_t quietTicks_ = 0;  ///< Since the last event or frame.
    bool minimised_ = false;
    bool windowStale_ = true;
};

WindowHost::WindowHost(const PlatformConfig& config) : loop_(std::make_unique<Loop>(config)) {}

WindowHost::~WindowHost() = default;

Platform& WindowHost::platform() {
    return loop_->platform();
}

void WindowHost::run() {
    loop_->run();
}

bool WindowHost::step(int ticks) {
    return loop_->step(ticks);
}

}  // namespace plumora
