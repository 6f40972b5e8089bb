/*
 * Checks text by where its ink lands and by the size that `measure` returns. `inkOf` draws one
 * text alone on the stage and boxes its bright pixels, so that a test can compare two looks or
 * hold one against known coordinates.
 */
#include "platform/render/pixels.h"
#include "support/platform_rig.h"

namespace plumora {
namespace {

const std::string bold{systemFontBold};
const std::string boldFile = "Fonts/Quicksand-Bold.ttf";

struct TextTest : testing::Test, PlatformRig {
    /// Where the ink falls when the text's top left corner stands at (100, 100).
    Rect inkOf(const std::string& text, const TextStyle& style) {
        // An earlier text left on the stage would widen the box.
        root.removeChildren();
        root.addText(text, style).setAnchor({0, 0}).setPosition({100, 100});
        return inkBounds(shot());
    }

    Size measure(const std::string& text, const TextStyle& style) {
        return platform.assets.measure(text, style);
    }
};

TEST_F(TextTest, LinesBreakAtNewlinesAndAtTheBox) {
    const Size line = measure("one two", {bold, 20});
    EXPECT_EQ(measure("", {bold, 20}), (Size{0, line.height}));
    EXPECT_EQ(measure("one two\n1", {bold, 20}), (Size{line.width, 2 * line.height}));
    // One more than "one two" needs, so a third word does not fit and starts the second line.
    const double box = line.width + 1;
    EXPECT_EQ(measure("one two one two", {bold, 20, box}), (Size{box, 2 * line.height}));
    // With no place to break, the word stays on one line, and the width given is the box's.
    EXPECT_EQ(measure("unbreakablylong", {bold, 20, box}), (Size{box, line.height}));
}

TEST_F(TextTest, LinesAreAlignedInTheirBox) {
    EXPECT_NEAR(inkOf("HH\nH", {bold, 20, 200, Align::Left}).left, 101, 1);
    const Rect centred = inkOf("HH\nH", {bold, 20, 200, Align::Centre});
    EXPECT_NEAR(centred.centre().x, 200, 1);
    EXPECT_NEAR(centred.height(), 25 + 14, 1);  // A line and a capital.
}

TEST_F(TextTest, AFaceScalesLowersAndPadsItsGlyphs) {
    // Ems are multiples of the text size: at 20, 0.5 gives 10 and 4.6 gives 92. A scale of 2 makes
    // size 10 match plain 20.
    platform.assets.addFont({.name = "large", .file = boldFile, .scale = 2});
    platform.assets.addFont({.name = "low", .file = boldFile, .lowerByEm = 0.5});
    platform.assets.addFont({.name = "padded", .file = boldFile, .blankAboveEm = 4.6});
    const Rect plain = inkOf("H", {bold, 20});
    EXPECT_EQ(inkOf("H", {"large", 10}), plain);
    EXPECT_EQ(inkOf("H", {"low", 20}).bottom, plain.bottom + 10);
    EXPECT_EQ(inkOf("H", {"padded", 20}).bottom, plain.bottom + 92);
    // Lowering moves the ink but leaves the measured size alone, while the blank above adds to the
    // height.
    EXPECT_EQ(measure("H", {"low", 20}), measure("H", {bold, 20}));
    EXPECT_DOUBLE_EQ(measure("H", {"padded", 20}).height, measure("H", {bold, 20}).height + 92);
}

TEST_F(TextTest, TheSystemFaceStandsInForAnUnknownOrDamagedOne) {
    folder.write("resources/bad.ttf", "not a font");
    platform.assets.addFont({"damaged", "bad.ttf"});
    const Rect plain = inkOf("∞", {bold, 40});
    EXPECT_GT(plain.width(), 1.5 * plain.height());  // Not the box of a missing glyph.
    EXPECT_EQ(inkOf("∞", {"damaged", 40}), plain);
    EXPECT_EQ(inkOf("∞", {"unknown", 40}), plain);
    // A damaged face is logged by its file, an unknown one by its name.
    EXPECT_THAT(takeLog(), testing::ElementsAre("bad.ttf", "unknown"));
}

TEST_F(TextTest, ALargerScreenShowsTheSameTextTintedAndSharp) {
    const Rect small = inkOf("Multiplication", {bold, 20});
    PlatformRig large{{2048, 1536}};
    large.root.addText("Multiplication", {bold, 20})
        .setAnchor({0, 0})
        .setPosition({100, 100})
        .setTint({0, 255, 0});
    const Bitmap screen = large.shot();
    const Rect ink = inkBounds(screen);
    // This screen has four pixels to a unit, hence the division by 4.
    EXPECT_NEAR(ink.right / 4, small.right, 1.5);
    EXPECT_NEAR(ink.bottom / 4, small.bottom, 1.5);
    const int stemX = static_cast<int>(ink.left);
    const int stemY = static_cast<int>(ink.centre().y);
    // At the left edge of the M, black turns to full green within three pixels; a small text
    // stretched fourfold would blur here.
    EXPECT_THAT(screen.at(stemX - 2, stemY), IsRgb(0, 0, 0));
    EXPECT_THAT(screen.at(stemX + 1, stemY), IsRgb(0, 255, 0));
}

}  // namespace
}  // namespace plumora
