/*
 * Gives the driver lines of text and compares the JSON it answers with, along with what arrives in
 * the game. The fixture listens for touches, keys and axes and writes each one into `heard` as
 * text. Time belongs to the host and stands at 0 until a wait command moves it, so answers can be
 * compared to the letter.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/platform_rig.h"

namespace plumora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct DriverTest : testing::Test, PlatformRig {
    DriverTest() {
        // Far larger than the 512 x 384 screen, so that the touches sent by the tests land on it.
        scope.onTouch(root.addRectangle({2000, 2000}), [this](TouchEvent& touch) {
            heard.push_back(testing::PrintToString(
                std::tuple{static_cast<int>(touch.phase), touch.position.x, touch.position.y}));
        });
        scope.listen(platform.input.keys, [this](KeyEvent& key) {
            heard.push_back(key.keyName + (key.phase == KeyPhase::Down ? " down " : " up ") +
                            std::to_string(key.nativeKeyCode));
        });
        scope.listen(platform.input.axes, [this](const AxisEvent& axis) {
            heard.push_back(axis.type + " " + testing::PrintToString(axis.value));
        });
    }

    // A fixed status in place of a game's; the scene command repeats it as state and
    // buttonsActive.
    Driver driver{host, [] { return GameStatus{"title", true}; }};
    std::vector<std::string> heard;
};

TEST_F(DriverTest, TimeIsExactAndWholeWhereItCanBe) {
    EXPECT_EQ(driver.execute("wait 1001"), R"({"time":1001})");
    // Time adds up over commands, 1001 + 0.5, and has decimals only when it needs them. Blanks,
    // tabs and a carriage return around the words do no harm.
    EXPECT_EQ(driver.execute("  wait\t0.5\r"), R"({"time":1001.5})");
}

TEST_F(DriverTest, InputReachesTheGame) {
    // One tap becomes two touches at the same place, phase 0 and then phase 2, so four lines make
    // five events. None of them takes time.
    for (const auto* line : {"tap 10 -2.5", "touch cancelled 1 2", "key up buttonA 96", "axis leftX -0.5"}) {
        EXPECT_EQ(driver.execute(line), R"({"time":0})");
    }
    EXPECT_THAT(heard,
                ElementsAre("(0, 10, -2.5)", "(2, 10, -2.5)", "(3, 1, 2)", "buttonA up 96", "leftX -0.5"));
}

TEST_F(DriverTest, SceneListsWhatCanBeSeenAsItStandsOnScreen) {
    paint("resources/Images/7@2x.png", {4, 4}, whitePixel);
    const Node group = root.addGroup().setPosition({100, 50}).setScale({-2, 2}).setAlpha(0.5);
    // The scene gives centres in screen coordinates. With its anchor in the corner, the image's
    // centre is (5, 10) in the group; the scale makes it (-10, 20) and the position (90, 70). The
    // mirrored width is reported as a positive 20, and the alpha comes from the group.
    group.addImage({"Images/7.png", {10, 20}}).setAnchor({0, 0});
    // Hidden through its group, so it must be missing from the list.
    group.addGroup().hide().addImage({"Images/7.png", {10, 20}});
    // Even an empty text is listed. The quarter turn does not swap its width of 0 and its height
    // of 25.
    root.addText("", {std::string{systemFontBold}, 20}).setRotation(90);
    EXPECT_EQ(driver.execute("scene"),
              R"({"time":0,"state":"title","buttonsActive":true,"nodes":[)"
              R"({"image":"Images/7.png","x":90,"y":70,"width":20,"height":40,"alpha":0.5},)"
              R"({"text":"","x":0,"y":0,"width":0,"height":25,"alpha":1}]})");
}

TEST_F(DriverTest, LogTellsEachEventOnceWithItsOwnTime) {
    scope.after(5ms, [&] { root.addImage({"none.png", {1, 1}}); });
    scope.after(7ms, [&] {
        platform.alerts.show(scope, {"", "Rate?", {"No", "Yes"}},
                             [&](int) { platform.links.open("https://example.org"); });
    });
    driver.execute("wait 100");
    // Picks the second button, whose callback opens the link, so the link is logged at 100 and not
    // at the alert's 7.
    EXPECT_EQ(driver.execute("alert 2"), R"({"time":100})");
    EXPECT_EQ(driver.execute("log"),
              R"({"time":100,"events":[{"time":5,"missing":"none.png"},)"
              R"({"time":7,"alert":"Rate?"},{"time":100,"open":"https://example.org"}]})");
    // Reading the log has emptied it.
    EXPECT_EQ(driver.execute("log"), R"({"time":100,"events":[]})");
}

TEST_F(DriverTest, SoundsShowInTheLogAndOnTheirChannels) {
    // One second of 8 kHz mono in the Sun format, which has the shortest header.
    folder.write("resources/hum.au",
                 ".snd\0\0\0\x18\0\0\x1f\x40\0\0\0\x02\0\0\x1f\x40\0\0\0\x01"s + std::string(8000, '\0'));
    platform.mixer.setVolume(3, 0.25);
    // No time passes after this, so the sound is still on its channel when the channels are
    // listed.
    platform.mixer.play("hum.au", 3);
    EXPECT_EQ(driver.execute("log"), R"({"time":0,"events":[{"time":0,"play":"hum.au","channel":3}]})");
    EXPECT_EQ(driver.execute("channels"),
              R"({"time":0,"channels":[{"channel":3,"sound":"hum.au","volume":0.25}]})");
}

TEST_F(DriverTest, StatsCountOnlyWhatIsTheGames) {
    scope.after(1s, [] {});
    // A tween counts once for each node it moves, here two. The two nodes are the fixture's
    // rectangle and this group; the root is not counted.
    scope.tween({root, root.addGroup()}, {.x = 1});
    // The alert must add nothing to the numbers: the three listeners are the fixture's own for
    // touches, keys and axes.
    platform.alerts.show(scope, {"Title", "Message", {"OK"}});
    EXPECT_EQ(driver.execute("stats"), R"({"time":0,"nodes":2,"timers":1,"tweens":2,"listeners":3})");
}

TEST_F(DriverTest, ShotWritesTheScreen) {
    // The space belongs to the file name: the path is not cut at it.
    EXPECT_EQ(driver.execute("shot " + (folder.path() / "a shot.png").string()), R"({"time":0})");
    EXPECT_EQ(decodePicture(folder.read("a shot.png")).size().asSize(), (Size{512, 384}));
}

TEST_F(DriverTest, ABadLineIsAnErrorAndChangesNothing) {
    // Besides unknown words and wrong counts, these are numbers that are not finite, out of range
    // or followed by letters, an alert that is not open, and paths that cannot be written.
    // /dev/full opens but refuses the data, and the s suffix keeps the null byte inside the last
    // line.
    const std::vector<std::string> lines{"",
                                         "dance",
                                         "wait",
                                         "wait -1",
                                         "wait nan",
                                         "wait inf",
                                         "wait 1e300",
                                         "wait 5ms",
                                         "wait 5 5",
                                         "tap 1",
                                         "tap 1 nan",
                                         "tap 1 1 1",
                                         "touch pressed 1 1",
                                         "key down up",
                                         "key held up 19",
                                         "key down up 1.5",
                                         "key down up 99999999999",
                                         "axis leftX 2",
                                         "alert 0",
                                         "alert 1",
                                         "scene all",
                                         "shot",
                                         "shot /no/such/\xff.png",
                                         "shot /dev/full",
                                         "shot a\0b"s};
    for (const std::string& line : lines) {
        // Parsing throws on malformed JSON, so an error about the path with the byte \xff must
        // itself be valid text.
        const auto answer = nlohmann::json::parse(driver.execute(line));
        EXPECT_TRUE(answer.contains("error")) << line;
        EXPECT_EQ(answer["time"], 0) << line;
    }
    // Lines such as "tap 1 1 1" begin well, but must fail before any event is sent.
    EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
}  // namespace plumora
