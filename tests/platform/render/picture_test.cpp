/*
 * Checks how a picture gets from a file to the screen: finding and decoding it, refusing what is
 * damaged or too costly, then scaling, turning, tinting and masking it. The drawing tests paint
 * small files into a rig's folder, add them to its stage and read single pixels or the bounds of
 * the ink from a shot. The tests of pictures from outside mostly hand bytes straight to the
 * decoder and expect an empty bitmap for a refusal. Memory is measured in a child process and
 * effort in CPU time, so that neither earlier tests nor a busy machine blur the result. The
 * largest files are built once and shared.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>
#include <stop_token>
#include <thread>

#include <SDL_image.h>
#include <png.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/render/pixels.h"
#include "platform/render/renderer.h"
#include "support/jpeg_files.h"
#include "support/platform_rig.h"
#include "support/png_files.h"

namespace plumora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Every test gets a fixture of its own, so files, stage and log start afresh. Tests that need
// another window size build a PlatformRig themselves instead.
struct PictureTest : testing::Test, PlatformRig {
    // The position is the picture's centre: with the default size it covers 80 to 120 across and
    // 90 to 110 down. The pixel positions in the tests below rest on this.
    Node add(const std::string& name, Size size = {40, 20}, Folder from = Folder::Resources) {
        return root.addImage({name, from}, size).setPosition({100, 100});
    }

    /// Red on the left, blue on the right.
    Node addFlag() {
        // On screen the colours meet at x = 100, the point about which the picture turns and
        // scales, so a flip or a turn swaps or moves them measurably.
        paint("resources/flag.png", {40, 20}, [](int x, int) { return x < 20 ? redPixel : bluePixel; });
        return add("flag.png");
    }
};

TEST_F(PictureTest, TintAndAlphaMultiplyAndLeaveOtherUsesOfThePictureAlone) {
    paint("resources/white.png", {40, 20}, whitePixel);
    // The group's alpha and the picture's own multiply to 0.25, which over black turns the tint
    // 200, 100, 0 into 50, 25, 0.
    const Node group = root.addGroup().setAlpha(0.5);
    group.addImage({"white.png", {40, 20}}).setPosition({30, 30}).setTint({200, 100, 0}).setAlpha(0.5);
    add("white.png");
    const Bitmap screen = shot();
    EXPECT_THAT(screen.at(30, 30), IsRgb(50, 25, 0));
    EXPECT_THAT(screen.at(100, 100), IsRgb(255, 255, 255));
    // The bounds are those of the second picture alone, so the dim first one, around 30, 30, must
    // not count as ink here.
    EXPECT_EQ(inkBounds(screen), (Rect{80, 90, 120, 110}));
}

// Each case names a point that must be red. The scale applies before the rotation: in the last
// case a point 31 left of the centre, on the doubled red half, turns by 45 degrees to about 22
// left and 22 up, which is 78, 78.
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
        // The point opposite through the centre at 100, 100 must be blue, so a picture of one
        // colour or one drawn off centre fails.
        EXPECT_THAT(screen.at(200 - pose.redX, 200 - pose.redY), IsRgb(0, 0, 255));
    }
}

TEST_F(PictureTest, AMaskCutsThePictureWithoutSqueezingIt) {
    // The mask is in the picture's own units, measured from its centre, and scales with it: its
    // right edge at 5 lands on 100 + 5 * 2 = 110, while the doubled picture would reach 140.
    const Node flag = addFlag().setScale(2).setMask({-100, -100, 5, 100});
    const Bitmap screen = shot();
    EXPECT_EQ(inkBounds(screen), (Rect{60, 80, 110, 120}));
    // The colours must still meet at 100. Had the whole flag been squeezed into the 50 pixels
    // left, they would meet at 85 and this point would be blue.
    EXPECT_THAT(screen.at(97, 100), IsRgb(255, 0, 0));
    EXPECT_THAT(screen.at(103, 100), IsRgb(0, 0, 255));
    // The picture begins at -20 in its own units, so a mask that ends at -30 misses it entirely.
    flag.setMask({-100, -100, -30, 100});
    EXPECT_TRUE(inkBounds(shot()).empty());
}

TEST_F(PictureTest, TransparentMarginsKeepTheRestInItsPlace) {
    paint("resources/blank.png", {40, 20}, Pixel{});
    paint("resources/corner.png", {40, 20},
          [](int x, int y) { return x >= 30 && y < 6 ? whitePixel : Pixel{}; });
    add("blank.png");
    const Node corner = add("corner.png");
    // The ink starts 30 pixels into the file, at 80 + 30 = 110. If the transparent part were
    // trimmed without keeping its offset, the corner would move.
    EXPECT_EQ(inkBounds(shot()), (Rect{110, 90, 120, 96}));
    // Mask and corner are mirrored together. The corner spans 10 to 20 in its own units, the mask
    // leaves 10 to 15, and mirroring about 100 gives 85 to 90.
    corner.setScale({-1, 1}).setMask({-100, -100, 15, 100});
    EXPECT_EQ(inkBounds(shot()), (Rect{85, 90, 90, 96}));
    // A wholly transparent picture is a valid one and must not be reported as damaged.
    EXPECT_THAT(takeLog(), IsEmpty());
}

// The dot is white on white, so any darker pixel comes from blending in the black of the
// transparent pixels. Row 110 crosses the dot's left edge, where enlarging and turning mix the
// two.
TEST_F(PictureTest, TransparentBlackLeavesNoFringe) {
    paint("resources/dot.png", {8, 8}, [](int x, int y) { return x > 2 && y > 2 ? whitePixel : Pixel{}; });
    root.addRectangle({400, 400});
    add("dot.png", {50, 50}).setRotation(10);
    const Bitmap screen = shot();
    for (int x = 60; x < 140; ++x) ASSERT_GE(screen.at(x, 110).r, 248) << x;
}

// Four columns of the file fall on one pixel of the screen, and one of them is white: 255 / 4
// rounds to 64. Picking a single column instead would give black or white.
TEST_F(PictureTest, FineDetailAveragesOutWhenDrawnSmall) {
    paint("resources/lines.png", {80, 80}, [](int x, int) { return x % 4 == 0 ? whitePixel : Pixel{}; });
    add("lines.png", {20, 20});
    EXPECT_THAT(shot().at(100, 100), IsRgb(64, 64, 64));
}

// At 3 degrees the top edge drops one pixel in about 19 columns, so row 60 passes through it
// slowly and must show a run of greys. A hard edge would give only black and white.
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
    // Bytes 16 to 23 of a PNG hold its width and height. Both become 0x0f00, so the file claims
    // 3840 by 3840 pixels. The s suffix keeps the zero bytes in the string.
    folder.write("resources/huge.png", std::string{png}.replace(16, 8, "\0\0\x0f\0\0\0\x0f\0"s));
    // Just the start of a JPEG, whose frame header claims 60,000 by 60,000 pixels.
    folder.write("resources/huge.jpg", "\xff\xd8\xff\xc0\0\x11\x08\xea\x60\xea\x60"s);
    // The first 33 bytes are the signature and the header, so the size can still be read from this
    // file, but its pixels are missing.
    folder.write("documents/cut.png", png.substr(0, 45));
    folder.write("resources/cut.png", png.substr(0, 45));
    for (const auto* name : {"none.png", "text.png", "huge.png", "huge.jpg", "../resources/good.png"})
        add(name);
    add("cut.png", {40, 20}, Folder::Documents);
    EXPECT_THAT(host.scene(), IsEmpty());
    // One entry for each of the five names in the loop and one for the cut document, which is
    // found out as soon as it is added.
    EXPECT_THAT(takeLog(), testing::SizeIs(6));

    add("cut.png");  // A resource is decoded only when it is drawn.
    EXPECT_TRUE(inkBounds(shot()).empty());
    EXPECT_THAT(takeLog(), ElementsAre("cut.png"));
}

TEST_F(PictureTest, ADocumentIsReadAgainWhenItHasArrivedOrChanged) {
    // Asking before the file exists must not leave a lasting failure behind, or the picture
    // painted next would never show.
    EXPECT_FALSE(platform.assets.load({"tile.png", Folder::Documents}));
    paint("documents/tile.png", {4, 4}, redPixel);
    add("tile.png", {40, 20}, Folder::Documents);
    EXPECT_THAT(shot().at(100, 100), IsRgb(255, 0, 0));
    // Name and size stay the same and only the content differs, so what was kept from the first
    // reading must not be used again. The new node lies over the old one.
    paint("documents/tile.png", {4, 4}, greenPixel);
    add("tile.png", {40, 20}, Folder::Documents);
    EXPECT_THAT(shot().at(100, 100), IsRgb(0, 255, 0));
}

TEST_F(PictureTest, ADownloadMayBeAJpegAlsoAProgressiveOneOfTheLargestSize) {
    Bitmap photo{{16, 16}};
    SDL_FillRect(photo.surface().get(), nullptr, 0xff808080);
    IMG_SaveJPG(photo.surface().get(), (folder.path() / "photo").c_str(), 100);
    folder.write("documents/tile.jpg", folder.read("photo"));
    // The colour's bytes go blue first, so this is the red expected below.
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

    // The same picture without the repeats passes, so it is the 1000 extra scans that get the
    // other refused.
    EXPECT_FALSE(decodePicture(honest, outsidePictureTimeLimit).empty());
    EXPECT_TRUE(decodePicture(honest, Duration::zero()).empty()) << "as when a slow one runs out of time";
}

// On Linux this is the peak of resident memory in KiB. It never falls within a process, so one
// costly decoding would hide the growth of all that follow. That is why growthMiBDecoding measures
// in a child.
long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// How much a process of its own grew at most as it decoded `file`, in MiB, up to 255.
int growthMiBDecoding(const std::string& file) {
    // An exit status carries eight bits, so a larger growth has to be capped or it would wrap
    // round to a small number.
    constexpr long most = 255;
    const pid_t child = fork();
    if (child == 0) {
        const long before = peakKiB();
        decodePicture(file, outsidePictureTimeLimit);
        // The shift turns KiB into MiB and rounds down: 5000 KiB count as 4. Leaving by _exit
        // skips the exit handlers and the flushing of output buffers copied from the parent, which
        // would otherwise print twice.
        _exit(static_cast<int>(std::min((peakKiB() - before) >> 10, most)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed, for instance for want of memory, counts as the largest growth and
    // so fails the limit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : static_cast<int>(most);
}

// The texts would inflate to 24 * 7 = 168 MiB if they were all kept, far above the limit. The file
// is built before the fork, so its own bytes do not count as growth.
TEST(PictureFromOutside, TakesMemoryForItsPixelsAloneWhateverElseItHolds) {
    constexpr int mostGrowthMiB = 4;
    constexpr int count = 24;
    const std::string sevenMiBOfText = deflated(std::string(std::size_t{7} << 20, 'a'));
    const auto many = [](std::string_view type, const std::string& data) {
        return std::vector<std::string>(count, pngChunk(type, data));
    };
    // The zero bytes in the texts end the keyword and give the compression fields that each chunk
    // type requires. The profile comes once because a PNG may hold just one. The lower-case first
    // letter of the unknown type marks it as a chunk that a decoder may skip.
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
        // Decoded once more here, since a file that was refused would also take little memory.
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
    // After the claimed length come only the chunk's type and seven bytes. A reader that made room
    // for the length before checking it against the file would ask for over a gigabyte.
    const std::string cut = honest.substr(0, afterHeader) + claimsOverAGigabyte + "tEXtComment";
    EXPECT_TRUE(decodePicture(cut, outsidePictureTimeLimit).empty());
    EXPECT_LE(growthMiBDecoding(cut), mostGrowthMiB);
}

// The cases pin two limits: 4094 pixels a side and 8,000,000 in all. So 4094 by 1954, with
// 7,999,676 pixels, fits, one row more makes 8,003,770 and does not, and 4000 by 2000 meets the
// limit exactly. A side of zero is refused.
TEST(PictureFromOutside, MayHaveAnySizeUpToTheLargestThatTheGameShows) {
    const auto pngHeader = [](int width, int height) {
        // Four bytes, the highest first, of which the upper two stay zero: enough for numbers up
        // to 65,535. 4094 becomes 00 00 0f fe.
        const auto quad = [](int number) {
            return std::string{'\0', '\0', static_cast<char>(number >> 8), static_cast<char>(number)};
        };
        // The header ends right after the height, at 24 bytes, so the size must be found without
        // the rest of the chunk or its checksum.
        return "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s + quad(width) + quad(height);
    };
    const auto jpegHeader = [](int width, int height) {
        const auto word = [](int number) {
            return std::string{static_cast<char>(number >> 8), static_cast<char>(number)};
        };
        // A JPEG stores the height before the width, the reverse of a PNG. The lopsided sizes
        // below would show a mix-up.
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

// Counts the markers that start a scan. Within the compressed data a byte of 0xff is followed by a
// zero or a restart marker, so the data itself does not add to the count.
int scansOf(const std::string& jpeg) {
    int scans = 0;
    for (auto at = jpeg.find("\xff\xda"); at != std::string::npos; at = jpeg.find("\xff\xda", at + 2))
        ++scans;
    return scans;
}

TEST(PictureFromOutside, MayBeAJpegOfUpToAHundredScans) {
    constexpr int mostScans = 100;
    const std::string honest = progressiveJpeg({64, 64}, bluePixel);
    const int scans = scansOf(honest);
    // Keeps the number of repeats below positive. If the encoder wrote 10 scans, 90 repeats would
    // make 100, which pass, and 91 would make 101, which do not.
    ASSERT_LT(scans, mostScans);
    EXPECT_FALSE(
        decodePicture(withLastScanRepeated(honest, mostScans - scans), outsidePictureTimeLimit).empty());
    EXPECT_TRUE(
        decodePicture(withLastScanRepeated(honest, mostScans - scans + 1), outsidePictureTimeLimit).empty());
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    // Checked first, since the loops take their range from one bitmap and read both.
    if (a.size().asSize() != b.size().asSize()) return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Pixel p = a.at(x, y);
            const Pixel q = b.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
        }
    }
    return true;
}

/// An encoder writes just the rows, and a file whose pixels inflate to a single byte more is refused,
/// whatever the bit depth, the colour type and the passes of an interlaced picture, some of which may hold no
/// pixels.
TEST(PictureFromOutside, APngWhosePixelsInflatePastItsRowsIsRefusedInEveryLayout) {
    // Each layout gives size, bit depth, colour type and whether it is interlaced. Rows are padded
    // to whole bytes and led by a filter byte: 11 pixels of 2 bits take 3 bytes, so 3 such rows
    // inflate to 3 * (1 + 3) = 12 bytes, and a 13th must be refused.
    const std::vector<std::pair<const char*, PngLayout>> layouts = {
        {"RGBA, 8 bits", {{16, 16}, 8, PNG_COLOR_TYPE_RGBA, false}},
        {"RGBA, 16 bits, interlaced", {{33, 17}, 16, PNG_COLOR_TYPE_RGBA, true}},
        {"RGB, 8 bits, interlaced", {{9, 9}, 8, PNG_COLOR_TYPE_RGB, true}},
        {"RGB, 16 bits", {{7, 5}, 16, PNG_COLOR_TYPE_RGB, false}},
        {"grey, 1 bit, interlaced", {{13, 7}, 1, PNG_COLOR_TYPE_GRAY, true}},
        {"grey, 2 bits", {{11, 3}, 2, PNG_COLOR_TYPE_GRAY, false}},
        {"grey, 16 bits, interlaced", {{6, 10}, 16, PNG_COLOR_TYPE_GRAY, true}},
        {"grey and alpha, 8 bits, interlaced", {{5, 3}, 8, PNG_COLOR_TYPE_GRAY_ALPHA, true}},
        {"grey and alpha, 16 bits", {{4, 4}, 16, PNG_COLOR_TYPE_GRAY_ALPHA, false}},
        {"palette, 4 bits, interlaced", {{3, 2}, 4, PNG_COLOR_TYPE_PALETTE, true}},
        {"palette, 8 bits", {{21, 4}, 8, PNG_COLOR_TYPE_PALETTE, false}},
        {"one pixel, interlaced, in the first of seven passes", {{1, 1}, 8, PNG_COLOR_TYPE_RGBA, true}},
        {"one row, interlaced", {{17, 1}, 2, PNG_COLOR_TYPE_PALETTE, true}},
    };
    for (const auto& [what, layout] : layouts) {
        SCOPED_TRACE(what);
        const std::string honest = pngOf(layout);
        const Bitmap picture = decodePicture(honest, outsidePictureTimeLimit);
        ASSERT_EQ(picture.size().asSize(), layout.size.asSize());
        EXPECT_TRUE(samePixels(picture, decodePicture(honest))) << "as one of the game's own";
        // One zero byte more in the pixel data, the smallest excess there can be.
        EXPECT_TRUE(decodePicture(withPixelsFollowedBy(honest, "\0"s), outsidePictureTimeLimit).empty());
    }
}

/// A small tile may follow its rows with gigabytes of deflated zeros in the same stream, which the decoder
/// would inflate after the last row, all of them, only to report that there was too much.
TEST(PictureFromOutside, APngWhoseRowsAreFollowedByFarMoreIsRefused) {
    // Zeros deflate about a thousandfold, so 64 MiB of them add little to the file.
    const std::string followed =
        withPixelsFollowedBy(pngWith(redPixel), std::string(std::size_t{64} << 20, '\0'));
    EXPECT_TRUE(decodePicture(followed, outsidePictureTimeLimit).empty());
}

/// The largest that the game shows, at the highest bit depth, interlaced: the PNG that takes longest.
const std::string& largestPng() {
    // Built at the first call and kept, as two tests use it. Its rows alone come to 4094 * 1954 *
    // 8 bytes, about 64 MB.
    static const std::string file = pngOf({{4094, 1954}, 16, PNG_COLOR_TYPE_RGBA, true}, 1);
    return file;
}

/// The largest JPEG that the game shows, of as many scans as it takes.
const std::string& largestJpeg() {
    constexpr int mostScans = 100;
    static const std::string file = [] {
        // The repeats bring the total to exactly 100 scans, the most that are still accepted, so
        // the file is slow but valid.
        const std::string honest = progressiveJpeg({4094, 1954}, bluePixel);
        return withLastScanRepeated(honest, mostScans - scansOf(honest));
    }();
    return file;
}

// Time spent computing, not time passed, so waiting for a busy machine does not count.
std::chrono::nanoseconds cpuTime(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

// The thread must not have been joined yet, because its handle is gone after that.
std::chrono::nanoseconds cpuTimeOf(std::thread& thread) {
    clockid_t clock{};
    pthread_getcpuclockid(thread.native_handle(), &clock);
    return cpuTime(clock);
}

/// What a decoding gives that is stopped before it begins, or once it has been under way for a while.
Bitmap decodeStopped(const std::string& file, bool beforeItBegins) {
    constexpr auto underWay = 20ms;
    std::stop_source stopping;
    if (beforeItBegins) stopping.request_stop();
    Bitmap picture;
    // Ends the wait below when the decoding finishes before it has used 20 ms, as one stopped
    // beforehand should. Without it the loop would wait for a clock that no longer advances.
    std::atomic<bool> done = false;
    std::thread decoding{[&] {
        picture = decodePicture(file, outsidePictureTimeLimit, stopping.get_token());
        done = true;
    }};
    while (!done && cpuTimeOf(decoding) < underWay) continue;
    stopping.request_stop();
    // The thread writes the picture, so it may be returned only after the join.
    decoding.join();
    return picture;
}

/// A decoding given up gives nothing, whether it was stopped before it began or while it was under way.
TEST(PictureFromOutside, GivesUpWhenStopped) {
    for (const auto& [what, file] : {std::pair{"a PNG", largestPng()}, {"a JPEG", largestJpeg()}}) {
        SCOPED_TRACE(what);
        // The file must decode when left alone, or an empty result below would prove nothing about
        // stopping.
        ASSERT_FALSE(decodePicture(file, outsidePictureTimeLimit).empty());
        EXPECT_TRUE(decodeStopped(file, true).empty()) << "stopped before it began";
        EXPECT_TRUE(decodeStopped(file, false).empty()) << "stopped under way";
    }
}

/// The window's renderer decodes a picture from outside away from the game's thread, and the game waits for
/// that decoding when it ends. As the renderer goes, the decoding stops, long before it would have finished.
TEST(PictureFromOutside, IsGivenUpUnderWayWhenItsRendererGoes) {
    for (const auto& [name, file] :
         {std::pair{"largest.png", largestPng()}, {"largest.jpg", largestJpeg()}}) {
        SCOPED_TRACE(name);
        // Decodes once on this thread to learn what the whole work costs on this machine. Both
        // limits below are a quarter of that.
        const auto mainThreadStart = cpuTime(CLOCK_THREAD_CPUTIME_ID);
        decodePicture(file, outsidePictureTimeLimit);
        const auto decodingTime = cpuTime(CLOCK_THREAD_CPUTIME_ID) - mainThreadStart;

        PlatformRig rig;
        rig.folder.write("documents/"s + name, file);
        rig.root.addImage({name, Folder::Documents}, {40, 20}).setPosition({100, 100});
        Bitmap film{{512, 384}};
        const SdlHandle<SDL_Surface> surface = film.surface();
        const SdlHandle<SDL_Renderer> target{SDL_CreateSoftwareRenderer(surface.get())};
        // Held in an optional so that the renderer can be destroyed at a chosen moment, while the
        // target and the surface it draws to still exist.
        std::optional<Renderer> renderer{std::in_place, *target,
                                         dynamic_cast<AssetLibrary&>(rig.platform.assets),
                                         rig.platform.screen, surface.get()};
        // The decoding is under way once threads other than this one have spent a quarter of its time.
        const auto othersTime = [] {
            // The CPU time of the whole process less that of this thread, which keeps the drawing
            // loop's own work out of the measure.
            return cpuTime(CLOCK_PROCESS_CPUTIME_ID) - cpuTime(CLOCK_THREAD_CPUTIME_ID);
        };
        const auto othersBefore = othersTime();
        do renderer->draw({&rig.platform.stage}, Pace::Live);
        while (!renderer->complete() && othersTime() - othersBefore < decodingTime / 4);
        // If the picture were already there, the renderer would have nothing to stop and the check
        // below would pass for nothing.
        ASSERT_FALSE(renderer->complete()) << "decoded before it could be stopped";

        const auto ending = std::chrono::steady_clock::now();
        renderer.reset();
        // If decoding takes 400 ms, some 300 are left at this point, yet the renderer must be gone
        // within 100. Passed time is the right measure here, as this thread may merely wait for
        // the decoding.
        EXPECT_LT(std::chrono::steady_clock::now() - ending, decodingTime / 4);
    }
}

// At scale 3 there is no variant of that name and the 4x one is taken. The second picture exists
// only as 2x and must serve at every scale. The bounds prove it: without it the ink would end at
// 10 * scale instead of 20 * scale.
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

// Both are drawn at twice their size in a window of scale 1. The one of 10 pixels turns to its 4x
// file, blue, while the one of 120 stays with the plain file, red.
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

// The rectangle is larger than either window, so the bars alone bound the ink. At 1000 by 384 the
// picture is 850 wide and leaves (1000 - 850) / 2 = 75 on each side. At 512 by 512 the content is
// 384 high and leaves 64 above and below.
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
