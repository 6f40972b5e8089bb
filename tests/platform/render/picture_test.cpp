#include <algorithm>
#include <ranges>
#include <stop_token>

#include <SDL_image.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/render/pixels.h"
#include "support/jpeg_files.h"
#include "support/platform_rig.h"
#include "support/png_files.h"

namespace plumora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct PictureTest : testing::Test, PlatformRig {
    Node add(const std::string& name, Size size = {40, 20}, Folder from = Folder::Resources) {
        return root.addImage({name, from}, size).setPosition({100, 100});
    }

    /// Red on the left, blue on the right.
    Node addFlag() {
        paint("resources/flag.png", {40, 20}, [](int x, int) { return x < 20 ? redPixel : bluePixel; });
        return add("flag.png");
    }
};

TEST_F(PictureTest, TintAndAlphaMultiplyAndLeaveOtherUsesOfThePictureAlone) {
    paint("resources/white.png", {40, 20}, whitePixel);
    const Node group = root.addGroup().setAlpha(0.5);
    group.addImage({"white.png", {40, 20}}).setPosition({30, 30}).setTint({200, 100, 0}).setAlpha(0.5);
    add("white.png");
    const Bitmap screen = shot();
    EXPECT_THAT(screen.at(30, 30), IsRgb(50, 25, 0));
    EXPECT_THAT(screen.at(100, 100), IsRgb(255, 255, 255));
    EXPECT_EQ(inkBounds(screen), (Rect{80, 90, 120, 110}));
}

TEST_F(PictureTest, MirrorsAndTurnsClockwise) {
    struct Case {
        double rotation;
        Vec2 scale;
        int redX;
        int redY;
    };
    const Node flag = addFlag();
    for (const Case& pose :
         {Case{0, {1, 1}, 85, 100}, Case{0, {-1, 1}, 115, 100}, Case{0, {1, -1}, 85, 100},
          Case{90, {1, 1}, 100, 85}, Case{90, {-1, 1}, 100, 115}, Case{45, {2, 1}, 78, 78}}) {
        SCOPED_TRACE(testing::Message{} << pose.rotation << " " << pose.scale.x << " " << pose.scale.y);
        flag.setRotation(pose.rotation).setScale(pose.scale);
        const Bitmap screen = shot();
        EXPECT_THAT(screen.at(pose.redX, pose.redY), IsRgb(255, 0, 0));
        EXPECT_THAT(screen.at(200 - pose.redX, 200 - pose.redY), IsRgb(0, 0, 255));
    }
}

TEST_F(PictureTest, AMaskCutsThePictureWithoutSqueezingIt) {
    const Node flag = addFlag().setScale(2).setMask({-100, -100, 5, 100});
    const Bitmap screen = shot();
    EXPECT_EQ(inkBounds(screen), (Rect{60, 80, 110, 120}));
    EXPECT_THAT(screen.at(97, 100), IsRgb(255, 0, 0));
    EXPECT_THAT(screen.at(103, 100), IsRgb(0, 0, 255));
    flag.setMask({-100, -100, -30, 100});
    EXPECT_TRUE(inkBounds(shot()).empty());
}

TEST_F(PictureTest, TransparentMarginsKeepTheRestInItsPlace) {
    paint("resources/blank.png", {40, 20}, Pixel{});
    paint("resources/corner.png", {40, 20},
          [](int x, int y) { return x >= 30 && y < 6 ? whitePixel : Pixel{}; });
    add("blank.png");
    const Node corner = add("corner.png");
    EXPECT_EQ(inkBounds(shot()), (Rect{110, 90, 120, 96}));
    corner.setScale({-1, 1}).setMask({-100, -100, 15, 100});
    EXPECT_EQ(inkBounds(shot()), (Rect{85, 90, 90, 96}));
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(PictureTest, TransparentBlackLeavesNoFringe) {
    paint("resources/dot.png", {8, 8}, [](int x, int y) { return x > 2 && y > 2 ? whitePixel : Pixel{}; });
    root.addRectangle({400, 400});
    add("dot.png", {50, 50}).setRotation(10);
    const Bitmap screen = shot();
    for (int x = 60; x < 140; ++x) ASSERT_GE(screen.at(x, 110).r, 248) << x;
}

TEST_F(PictureTest, FineDetailAveragesOutWhenDrawnSmall) {
    paint("resources/lines.png", {80, 80}, [](int x, int) { return x % 4 == 0 ? whitePixel : Pixel{}; });
    add("lines.png", {20, 20});
    EXPECT_THAT(shot().at(100, 100), IsRgb(64, 64, 64));
}

TEST_F(PictureTest, TheEdgeOfATurnedPictureIsSmooth) {
    paint("resources/card.png", {80, 80}, whitePixel);
    add("card.png", {80, 80}).setRotation(3);
    const Bitmap screen = shot();
    int greys = 0;
    for (int x = 70; x < 130; ++x) greys += screen.at(x, 60).r > 30 && screen.at(x, 60).r < 225 ? 1 : 0;
    EXPECT_GE(greys, 10);
}

TEST_F(PictureTest, MissingDamagedAndAbsurdFilesShowNothingAndAreReported) {
    paint("resources/good.png", {40, 20}, whitePixel);
    const std::string png = folder.read("resources/good.png");
    folder.write("resources/text.png", "not a picture");
    folder.write("resources/huge.png", std::string{png}.replace(16, 8, "\0\0\x0f\0\0\0\x0f\0"s));
    folder.write("resources/huge.jpg", "\xff\xd8\xff\xc0\0\x11\x08\xea\x60\xea\x60"s);
    folder.write("documents/cut.png", png.substr(0, 45));
    folder.write("resources/cut.png", png.substr(0, 45));
    for (const auto* name : {"none.png", "text.png", "huge.png", "huge.jpg", "../resources/good.png"})
        add(name);
    add("cut.png", {40, 20}, Folder::Documents);
    EXPECT_THAT(host.scene(), IsEmpty());
    EXPECT_THAT(takeLog(), testing::SizeIs(6));

    add("cut.png");  // A resource is decoded only when it is drawn.
    EXPECT_TRUE(inkBounds(shot()).empty());
    EXPECT_THAT(takeLog(), ElementsAre("cut.png"));
}

TEST_F(PictureTest, ADocumentIsReadAgainWhenItHasArrivedOrChanged) {
    EXPECT_FALSE(platform.assets.load({"tile.png", Folder::Documents}));
    paint("documents/tile.png", {4, 4}, redPixel);
    add("tile.png", {40, 20}, Folder::Documents);
    EXPECT_THAT(shot().at(100, 100), IsRgb(255, 0, 0));
    paint("documents/tile.png", {4, 4}, greenPixel);
    add("tile.png", {40, 20}, Folder::Documents);
    EXPECT_THAT(shot().at(100, 100), IsRgb(0, 255, 0));
}

TEST_F(PictureTest, ADownloadMayBeAJpegAlsoAProgressiveOneOfTheLargestSize) {
    Bitmap photo{{16, 16}};
    SDL_FillRect(photo.surface().get(), nullptr, 0xff808080);
    IMG_SaveJPG(photo.surface().get(), (folder.path() / "photo").c_str(), 100);
    folder.write("documents/tile.jpg", folder.read("photo"));
    folder.write("documents/progressive.jpg", progressiveJpeg({4094, 1954}, {0, 0, 255, 255}));
    add("tile.jpg", {40, 20}, Folder::Documents);
    add("progressive.jpg", {40, 20}, Folder::Documents).setPosition({200, 100});
    const Bitmap screen = shot();
    EXPECT_THAT(screen.at(100, 100), IsRgb(128, 128, 128));
    EXPECT_THAT(screen.at(200, 100), IsRgb(255, 0, 0));
}

TEST_F(PictureTest, AJpegBuiltToKeepTheDecoderBusyIsGivenUp) {
    const std::string honest = progressiveJpeg({64, 64}, {0, 0, 255, 255});
    folder.write("documents/endless.jpg", withLastScanRepeated(honest, 1000));
    add("endless.jpg", {40, 20}, Folder::Documents);
    EXPECT_THAT(host.scene(), IsEmpty());
    EXPECT_THAT(takeLog(), ElementsAre("endless.jpg"));

    EXPECT_FALSE(decodePicture(honest, outsidePictureTimeLimit).empty());
    EXPECT_TRUE(decodePicture(honest, Duration::zero()).empty()) << "as when a slow one runs out of time";
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// How much a process of its own grew at most as it decoded `file`, in MiB, up to 255.
int growthMiBDecoding(const std::string& file) {
    constexpr long most = 255;
    const pid_t child = fork();
    if (child == 0) {
        const long before = peakKiB();
        decodePicture(file, outsidePictureTimeLimit);
        _exit(static_cast<int>(std::min((peakKiB() - before) >> 10, most)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : static_cast<int>(most);
}

TEST(PictureFromOutside, TakesMemoryForItsPixelsAloneWhateverElseItHolds) {
    constexpr int mostGrowthMiB = 4;
    constexpr int count = 24;
    const std::string sevenMiBOfText = deflated(std::string(std::size_t{7} << 20, 'a'));
    const auto many = [](std::string_view type, const std::string& data) {
        return std::vector<std::string>(count, pngChunk(type, data));
    };
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"texts", many("zTXt", "Comment\0\0"s + sevenMiBOfText)},
        {"international texts", many("iTXt", "Comment\0\1\0\0\0"s + sevenMiBOfText)},
        {"a colour profile",
         {pngChunk("iCCP", "Profile\0\0"s + deflated(colourProfile(std::size_t{7} << 20)))}},
        {"chunks of no known kind", many("ruSt", std::string(std::size_t{1} << 20, 'a'))},
    };
    for (const auto& [what, chunks] : cases) {
        SCOPED_TRACE(what);
        const std::string file = pngWith(redPixel, chunks);
        EXPECT_LE(growthMiBDecoding(file), mostGrowthMiB);
        const Bitmap picture = decodePicture(file, outsidePictureTimeLimit);
        ASSERT_EQ(picture.size().asSize(), (Size{16, 16}));
        EXPECT_THAT(picture.at(8, 8), IsRgb(255, 0, 0));
    }
}

/// A header alone tells the size, and a file that claims too many pixels is refused before anything is
/// decoded.
TEST(PictureFromOutside, WhoseTextClaimsMoreThanTheFileHoldsIsRefusedAtOnce) {
    constexpr int mostGrowthMiB = 4;
    const std::string honest = pngWith(redPixel);
    const std::size_t afterHeader = 33;                           // The signature, and the header's chunk.
    const std::string claimsOverAGigabyte = "\x47\x86\x8c\x00"s;  // 1,200,000,000 bytes.
    const std::string cut = honest.substr(0, afterHeader) + claimsOverAGigabyte + "tEXtComment";
    EXPECT_TRUE(decodePicture(cut, outsidePictureTimeLimit).empty());
    EXPECT_LE(growthMiBDecoding(cut), mostGrowthMiB);
}

TEST(PictureFromOutside, MayHaveAnySizeUpToTheLargestThatTheGameShows) {
    const auto pngHeader = [](int width, int height) {
        const auto quad = [](int number) {
            return std::string{'\0', '\0', static_cast<char>(number >> 8), static_cast<char>(number)};
        };
        return "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s + quad(width) + quad(height);
    };
    const auto jpegHeader = [](int width, int height) {
        const auto word = [](int number) {
            return std::string{static_cast<char>(number >> 8), static_cast<char>(number)};
        };
        return "\xff\xd8\xff\xc0\0\x11\x08"s + word(height) + word(width);
    };
    struct Case {
        int width;
        int height;
        bool fits;
    };
    for (const Case& size : {Case{4094, 1, true},
                             {4095, 1, false},
                             {1, 4094, true},
                             {1, 4095, false},
                             {4094, 1954, true},
                             {4094, 1955, false},
                             {1954, 4094, true},
                             {1955, 4094, false},
                             {4000, 2000, true},
                             {4000, 2001, false},
                             {0, 1, false},
                             {1, 0, false}}) {
        SCOPED_TRACE(testing::Message{} << size.width << "x" << size.height);
        for (const std::string& header :
             {pngHeader(size.width, size.height), jpegHeader(size.width, size.height)}) {
            const auto peeked = peekPictureSize(header);
            ASSERT_EQ(peeked.has_value(), size.fits);
            if (peeked) {
                EXPECT_EQ(peeked->width, size.width);
                EXPECT_EQ(peeked->height, size.height);
            }
        }
    }
}

TEST(PictureFromOutside, MayBeAJpegOfUpToAHundredScans) {
    constexpr int mostScans = 100;
    const std::string honest = progressiveJpeg({64, 64}, bluePixel);
    const auto scans = static_cast<int>(
        std::ranges::count(std::views::iota(std::size_t{0}, honest.size() - 1), true,
                           [&](std::size_t at) { return honest.compare(at, 2, "\xff\xda") == 0; }));
    ASSERT_LT(scans, mostScans);
    EXPECT_FALSE(
        decodePicture(withLastScanRepeated(honest, mostScans - scans), outsidePictureTimeLimit).empty());
    EXPECT_TRUE(
        decodePicture(withLastScanRepeated(honest, mostScans - scans + 1), outsidePictureTimeLimit).empty());
}

TEST(PictureFromOutside, GivesUpWhenStopped) {
    std::stop_source stopping;
    stopping.request_stop();
    EXPECT_TRUE(
        decodePicture(progressiveJpeg({64, 64}, bluePixel), outsidePictureTimeLimit, stopping.get_token())
            .empty());
}

TEST(Picture, TheSuffixFollowsTheScaleAndFallsBackOnAnyOther) {
    for (const auto& [scale, colour] : {std::pair{1, redPixel}, {2, greenPixel}, {3, bluePixel}}) {
        PlatformRig rig{{512 * scale, 384 * scale}};
        rig.paint("resources/all.png", {10, 10}, redPixel);
        rig.paint("resources/all@2x.png", {20, 20}, greenPixel);
        rig.paint("resources/all@4x.png", {40, 40}, bluePixel);
        rig.paint("resources/one@2x.png", {20, 20}, whitePixel);
        rig.root.addImage({"all.png", {10, 10}}).setPosition({5, 5});
        rig.root.addImage({"one.png", {10, 10}}).setPosition({15, 5});
        const Bitmap screen = rig.shot();
        EXPECT_THAT(screen.at(5 * scale, 5), IsRgb(colour.r, colour.g, colour.b));
        EXPECT_EQ(inkBounds(screen), (Rect{0, 0, 20.0 * scale, 10.0 * scale}));
    }
}

TEST(Picture, OnlyASmallOneTakesItsSharpestVariantWhenEnlarged) {
    PlatformRig rig{{512, 384}};
    rig.paint("resources/small.png", {10, 10}, redPixel);
    rig.paint("resources/small@4x.png", {40, 40}, bluePixel);
    rig.paint("resources/large.png", {120, 120}, redPixel);
    rig.paint("resources/large@4x.png", {480, 480}, bluePixel);
    rig.root.addImage({"small.png", {10, 10}}).setPosition({20, 20}).setScale(2);
    rig.root.addImage({"large.png", {120, 120}}).setPosition({256, 192}).setScale(2);
    const Bitmap screen = rig.shot();
    EXPECT_THAT(screen.at(20, 20), IsRgb(bluePixel.r, bluePixel.g, bluePixel.b));
    EXPECT_THAT(screen.at(256, 192), IsRgb(redPixel.r, redPixel.g, redPixel.b));
}

TEST(Picture, BlackBarsHideWhatLiesBeyondTheWidestPictureOrAboveTheContent) {
    for (const auto& [size, shown] : {std::pair{PixelSize{1000, 384}, Rect{75, 0, 925, 384}},
                                      {PixelSize{512, 512}, Rect{0, 64, 512, 448}}}) {
        PlatformRig rig{size};
        rig.root.addRectangle({5000, 5000});
        EXPECT_EQ(inkBounds(rig.shot()), shown);
    }
}

}  // namespace
}  // namespace plumora
