/*
 * Runs the window host against real SDL with dummy drivers, feeding it virtual controllers, window
 * events and a signal, and reads the results from the platform's input channels and timeline. The
 * fixture advances the host step by step, since what is fed in is noticed only then. The tick
 * pacer is tested apart, on made-up times.
 */
#include "platform/host/window_host.h"

#include <csignal>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/host/tick_pacer.h"
#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::ElementsAre;

/// Real SDL, with a window and speakers that lead nowhere.
PlatformConfig unseenConfig(const TempFolder& folder) {
    // These must be set before the host starts SDL and the sound library, so the fixture calls
    // this while initialising its host.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // SDL drops controller input while no window has the focus, as is the case here.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    return testConfig(folder);
}

struct WindowHostTest : testing::Test {
    void windowEvent(Uint8 kind) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
        SDL_PushEvent(&event);
    }

    // The order of these members matters: the host is built from the folder, and the scope, which
    // needs the host's timeline, is destroyed first.
    TempFolder folder;
    WindowHost host{unseenConfig(folder)};
    Platform& platform = host.platform();
    Scope scope{platform.timeline};
};

TEST_F(WindowHostTest, AControllerPluggedInLaterGivesKeysAndAxes) {
    std::vector<std::string> heard;
    scope.listen(platform.input.keys, [&](KeyEvent& key) {
        heard.push_back(key.keyName + (key.phase == KeyPhase::Down ? " down " : " up ") +
                        std::to_string(key.nativeKeyCode));
    });
    scope.listen(platform.input.axes, [&](const AxisEvent& axis) {
        if (axis.value == -1) heard.push_back(axis.type);
    });
    host.step();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    host.step();
    // This finds only joysticks that are already open, so a null pointer means that the host did
    // not react to the new device.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr) << "the host has not opened it";
    host.step();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    host.step();
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    host.step();
    SDL_JoystickDetachVirtual(index);
    host.step();
    // The button was never let go; its release comes from unplugging the controller.
    EXPECT_THAT(heard, ElementsAre("buttonA down 96", "leftY", "buttonA up 96"));
}

TEST_F(WindowHostTest, TheClockStandsStillWhileMinimised) {
    std::vector<SystemEvent> heard;
    scope.listen(platform.input.system, [&](SystemEvent event) { heard.push_back(event); });
    host.step(2);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    host.step(100);
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    host.step(1);
    // 2 ticks before and 1 after; the 100 steps while minimised add none. Shown and restored
    // together give a single Resume.
    EXPECT_EQ(platform.timeline.now(), 3 * tickLength);
    EXPECT_THAT(heard, ElementsAre(SystemEvent::Suspend, SystemEvent::Resume));
}

TEST_F(WindowHostTest, RunsUntilTheProcessIsToldToEnd) {
    // Without a handler the signal would kill the test process, so run() returning at all is part
    // of the check.
    scope.after(30ms, [] { std::raise(SIGTERM); });
    host.run();
    EXPECT_GE(platform.timeline.now(), 30ms);
}

TEST(WindowHost, RefusesToRunUnseenWhenThereIsNoDisplay) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "the console could serve as a display";
    // Earlier tests in the same process may have left the dummy driver set, which would let the
    // host start.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    const TempFolder folder;
    EXPECT_THAT([&] { const WindowHost host{testConfig(folder)}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no screen to play on")));
}

TEST(TickPacer, GivesSixtyTicksASecondAtAnyFrameRateAndDropsAStall) {
    // Each length divides 7 s exactly, so the loop ends on 7 s sharp. The 420 ticks come out only
    // if the fraction left over from each frame is carried on.
    for (const auto frame : {7ms, 20ms, 40ms}) {
        TickPacer::Time now{};
        TickPacer pacer{now};
        int ticks = 0;
        while (now < TickPacer::Time{7s}) ticks += pacer.takeDue(now += frame);
        EXPECT_EQ(ticks, 7 * ticksPerSecond);
        // A minute would owe 3600 ticks. The pacer gives its maximum and forgets the rest, so
        // asking again at the same time gives 0.
        EXPECT_EQ(pacer.takeDue(now += 1min), TickPacer::maxCatchUpTicks);
        EXPECT_EQ(pacer.takeDue(now), 0);
    }
}

}  // namespace
}  // namespace plumora
