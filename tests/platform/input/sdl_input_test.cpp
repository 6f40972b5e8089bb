/*
 * Feeds made-up SDL events to SdlInput and records what reaches the sink, which is the fixture
 * itself, as short strings. The window is wider than the one the screen was fitted to, so
 * positions must allow for bars at the sides. The key map is tested apart, by calling it directly
 * for several platforms.
 */
#include "platform/input/sdl_input.h"

#include <cmath>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/input/key_map.h"
#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::ElementsAre;

std::string describe(const std::optional<KeyEvent>& key) {
    if (!key) return "none";
    return (key->phase == KeyPhase::Up ? "released " : "") + key->keyName + " " +
           std::to_string(key->nativeKeyCode);
}

struct SdlInputTest : testing::Test, InputSink {
    void touch(const TouchEvent& event) override {
        // Indexed by the value of the phase, so the order must be that of TouchPhase.
        constexpr std::array phases{"began ", "moved ", "ended ", "cancelled "};
        heard.push_back(phases.at(static_cast<int>(event.phase)) +
                        std::to_string(std::lround(event.position.x)) + "," +
                        std::to_string(std::lround(event.position.y)));
    }
    void key(KeyEvent event) override { heard.push_back(describe(event)); }
    void axis(const AxisEvent& event) override { heard.push_back(event.type); }

    // The picture stays 1024 wide and centred, with bars of (2000 - 1024) / 2 = 488 pixels on
    // either side. At scale 2, x = 1000 becomes (1000 - 488) / 2 = 256.
    void send(const SDL_Event& event) { input.handle(event, {2000, 768}); }  // Widened since the start.
    void keyboard(Uint32 type, SDL_Keycode code, Uint16 modifiers = 0, Uint8 repeat = 0) {
        send({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code, .mod = modifiers}}});
    }
    void button(Uint32 type, int x, Uint8 which = SDL_BUTTON_LEFT, Uint32 device = 0) {
        send({.button = {.type = type, .which = device, .button = which, .x = x, .y = 100}});
    }
    void move(int x) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 100}}); }
    // SDL gives finger positions as shares of the window, from 0 to 1: 0.5 across is pixel 1000,
    // and 0.25 down is pixel 192, or 96 points.
    void finger(Uint32 type, SDL_FingerID id, float y) {
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5F, .y = y}});
    }

    std::vector<std::string> heard;
    // Declared before the input, which is constructed with it.
    Screen screen = Screen::fit(testContent(), {1024, 768});
    SdlInput input{*this, screen, OperatingSystem::Other};
};

TEST(KeyMap, KeysHaveTheCodesOfThePlatformBeingPlayed) {
    struct Case {
        SDL_Keycode key;
        std::string platform;
        std::string expected;
    };
    // A character key without a code on the platform still gives its name, with code 0, while
    // Shift and the volume key give no event. Two spellings of a system's name, such as "Win" and
    // "Windows", lead to the same codes.
    const std::vector<Case> cases{
        {SDLK_LEFT, "Linux", "left 21"},       {SDLK_LEFT, "Win", "left 37"},
        {SDLK_LEFT, "Mac OS X", "left 123"},   {SDLK_RETURN, "Android", "buttonA 23"},
        {SDLK_SPACE, "Windows", "buttonA 83"}, {SDLK_ESCAPE, "iOS", "back 4"},
        {SDLK_ESCAPE, "macOS", "back 11"},     {SDLK_p, "Linux", "mediaPlayPause 85"},
        {SDLK_r, "Windows", "r 82"},           {SDLK_a, "Linux", "a 0"},
        {SDLK_LEFTBRACKET, "Linux", "[ 0"},    {U'ж', "Linux", "ж 0"},
        {SDLK_LSHIFT, "Linux", "none"},        {SDLK_VOLUMEUP, "Linux", "none"},
    };
    for (const Case& key : cases) {
        EXPECT_EQ(describe(keyboardPress(key.key, Device{key.platform}.system())), key.expected)
            << key.platform;
    }
}

TEST_F(SdlInputTest, RepeatsAndChordsAreNoPresses) {
    keyboard(SDL_KEYDOWN, SDLK_UP, KMOD_NUM | KMOD_LSHIFT);
    keyboard(SDL_KEYDOWN, SDLK_UP, 0, 1);
    keyboard(SDL_KEYUP, SDLK_UP, KMOD_LALT);
    keyboard(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    keyboard(SDL_KEYUP, SDLK_RETURN);
    // Shift and Num Lock do not make a chord, but Alt does. The release of a key that went down is
    // passed on even with Alt held, or the key would seem stuck; Return, whose press was dropped,
    // gives no release either.
    EXPECT_THAT(heard, ElementsAre("up 19", "released up 19"));
}

TEST_F(SdlInputTest, TheLeftButtonTouchesThePictureButNotTheBars) {
    move(600);
    button(SDL_MOUSEBUTTONDOWN, 600, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 100);
    button(SDL_MOUSEBUTTONUP, 100);
    button(SDL_MOUSEBUTTONDOWN, 1000);
    move(500);
    button(SDL_MOUSEBUTTONUP, 400);
    move(600);
    // Moves without a press, the right button and a press on the bar at 100 give nothing. Once
    // begun, a touch may leave the picture: (400 - 488) / 2 = -44.
    EXPECT_THAT(heard, ElementsAre("began 256,50", "moved 6,50", "ended -44,50"));
}

TEST_F(SdlInputTest, TheNewestFingerIsTheTouchAndCountsOnce) {
    finger(SDL_FINGERDOWN, 1, 0.25F);
    // SDL also reports a finger as a mouse, marked with this device, and that copy must not begin
    // a second touch.
    button(SDL_MOUSEBUTTONDOWN, 1000, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 2, 0.5F);
    finger(SDL_FINGERUP, 1, 0.25F);
    finger(SDL_FINGERUP, 2, 0.75F);
    // The second finger cancels the first where it was, so the first one's later release is not
    // heard.
    EXPECT_THAT(heard, ElementsAre("began 256,96", "cancelled 256,96", "began 256,192", "ended 256,288"));
}

}  // namespace
}  // namespace plumora
