/*
 * Emits key events on the rig's input and checks which keys the handler reports and what it leaves
 * in the event for later listeners. The first test reads the code tables directly; the others use
 * the fixture, where `start` has to come before `press` so that a handler exists to hear it.
 */
#include "shell/keys/keys.h"

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using KeyMap = std::map<int, std::string>;

// Scans every code from -1 to 511 instead of just the expected ones, so a code mapped by mistake
// shows up as an extra entry. An empty name means unmapped.
KeyMap keyMapOf(OperatingSystem system) {
    KeyMap map;
    for (int code = -1; code < 512; ++code) {
        if (const auto name = remoteKeyName(system, code); !name.empty()) map[code] = name;
    }
    return map;
}

TEST(RemoteKeys, EachPlatformHasItsOwnCodesAndNoOthers) {
    // clang-format off
    const KeyMap television{{19, "up"}, {20, "down"}, {21, "left"}, {22, "right"}, {23, "select"},
        {4, "back"}, {97, "back"}, {82, "menu"}, {89, "mediaRewind"}, {90, "mediaFastForward"},
        {85, "mediaPlayPause"}, {96, "buttonA"}, {99, "buttonX"}, {100, "buttonY"}};
    // A letter literal stands for its character code: 'S' is 83.
    const KeyMap windows{{38, "up"}, {40, "down"}, {37, "left"}, {39, "right"}, {'S', "select"},
        {'B', "back"}, {'M', "menu"}, {'R', "mediaRewind"}, {'F', "mediaFastForward"}, {'P', "mediaPlayPause"}};
    const KeyMap macOS{{126, "up"}, {125, "down"}, {123, "left"}, {124, "right"}, {1, "select"},
        {11, "back"}, {46, "menu"}, {15, "mediaRewind"}, {3, "mediaFastForward"}, {35, "mediaPlayPause"}};
    // clang-format on
    EXPECT_EQ(keyMapOf(OperatingSystem::Android), television);
    EXPECT_EQ(keyMapOf(OperatingSystem::Other), television);
    EXPECT_EQ(keyMapOf(OperatingSystem::Windows), windows);
    EXPECT_EQ(keyMapOf(OperatingSystem::MacOS), macOS);
}

struct KeysTest : testing::Test, PlatformRig {
    void start(const Device& device, DeviceFlags myData, bool handlesBack = false) {
        keys.emplace(platform.timeline, platform.input, device, myData, handlesBack);
        // Needed after each `emplace`, since the signal belongs to the `Keys` object just built.
        scope.listen(keys->pressed, [this](Key key) { pressed.push_back(key); });
    }

    /// Returns the release, as later listeners see it.
    KeyEvent press(const std::string& keyName, int nativeKeyCode = 0) {
        KeyEvent event;
        for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) {
            // Built afresh for each phase, so that a name or `handled` flag set on the way down
            // does not carry over to the release.
            event = {phase, keyName, nativeKeyCode};
            platform.input.keys.emit(event);
        }
        return event;
    }

    std::optional<Keys> keys;
    std::vector<Key> pressed;
};

TEST_F(KeysTest, TheRemoteGoesByCodeFromATenthOfASecondAfterLaunch) {
    start({.platformName = "Windows"}, {.isFireTV = true});
    host.wait(99ms);
    EXPECT_FALSE(press("s", 'S').handled);
    host.wait(1ms);
    EXPECT_TRUE(press("s", 'S').handled);

    // Code 19 is "up" in the television table but has no entry for Windows. The code decides, so
    // the name "up" is wiped.
    const KeyEvent unmapped = press("up", 19);
    EXPECT_FALSE(unmapped.handled);
    EXPECT_EQ(unmapped.keyName, "");
    EXPECT_THAT(pressed, ElementsAre(Key::Select));
}

TEST_F(KeysTest, AControllerGoesByName) {
    start({}, {.isController = true});
    // By code, 97 would be "back" and 19 "up"; the result follows the names instead.
    press("buttonB", 97);
    press("a", 19);
    EXPECT_THAT(pressed, ElementsAre(Key::ButtonB, Key::Other));
}

TEST_F(KeysTest, AControllerReportsTheBackKeysHandledWhereTheStoreAsksForIt) {
    for (const bool handlesBack : {false, true}) {
        keys.reset();
        start({}, {.isController = true}, handlesBack);
        EXPECT_EQ(press("buttonB").handled, handlesBack);
        EXPECT_EQ(press("back").handled, handlesBack);
        EXPECT_FALSE(press("buttonA").handled);
    }
}

TEST_F(KeysTest, ATouchDeviceHearsNoKeys) {
    start({.simulator = true}, {});
    // Well past the tenth of a second after launch, so that delay cannot explain the silence.
    host.wait(1s);
    press("up", 19);
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(KeysTest, InTheSimulatorTheKeyboardStandsInForAController) {
    start({.simulator = true}, {.isController = true});
    for (const char* name : {"1", "2", "3", "4", "a", "b", "y", "left"}) press(name);
    using enum Key;
    EXPECT_THAT(pressed, ElementsAre(Up, Down, Left, Right, ButtonA, ButtonB, ButtonY, Left));

    EXPECT_EQ(press("[").keyName, "buttonSelect");
    EXPECT_EQ(press("5").keyName, "5");
    EXPECT_FALSE(press("a").handled);
}

}  // namespace
}  // namespace plumora
