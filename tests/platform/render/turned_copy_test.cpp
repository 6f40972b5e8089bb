#include "platform/render/turned_copy.h"

#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/render/bitmap.h"
#include "platform/render/faint_copy.h"

namespace plumora {
namespace {

struct Case {
    const char* name;
    Turn turn;

    friend std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }
};

/// A sprite with a transparent frame, a pattern that shows a shift, and one corner marked, so that a turn the
/// wrong way or a mirror shows.
Bitmap sprite() {
    Bitmap bitmap{{40, 56}};
    for (int y = 1; y < 55; ++y) {
        for (int x = 1; x < 39; ++x) {
            const bool corner = x < 12 && y < 12;
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(corner ? 255 : 90),
                               static_cast<std::uint8_t>(y * 4),
                               static_cast<std::uint8_t>(y < 40 ? 255 : 140)};
        }
    }
    return bitmap;
}

/// Premultiplied, as the canvas hands them.
struct Texels {
    explicit Texels(const Bitmap& bitmap)
        : premultiplied(plumora::premultiplied({reinterpret_cast<const std::uint8_t*>(&bitmap.at(0, 0)),
                                                bitmap.width() * static_cast<int>(sizeof(Pixel)),
                                                bitmap.width(), bitmap.height()})),
          view{reinterpret_cast<const std::uint8_t*>(premultiplied.data()),
               bitmap.width() * static_cast<int>(sizeof(Pixel)), bitmap.width(), bitmap.height()} {}

    std::vector<std::uint32_t> premultiplied;
    TexelsView view;
};

Bitmap backdrop() {
    Bitmap bitmap{{160, 160}};
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; ++x) bitmap.at(x, y) = {60, static_cast<std::uint8_t>(x), 30, 255};
    }
    return bitmap;
}

/// As SDL's software renderer draws it.
Bitmap drawnBySdl(Bitmap& from, const Turn& turn) {
    Bitmap onto = backdrop();
    const SdlHandle<SDL_Surface> surface = onto.surface();
    const SdlHandle<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    const SdlHandle<SDL_Surface> source = from.surface();
    const SdlHandle<SDL_Texture> texture{SDL_CreateTextureFromSurface(renderer.get(), source.get())};
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.get(), turn.tint.r, turn.tint.g, turn.tint.b);
    SDL_SetTextureAlphaMod(texture.get(), turn.alpha);
    const SDL_FRect area{static_cast<float>(turn.area.left), static_cast<float>(turn.area.top),
                         static_cast<float>(turn.area.width()), static_cast<float>(turn.area.height())};
    SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &area, turn.degrees, nullptr,
                      turn.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_RenderFlush(renderer.get());
    return onto;
}

Bitmap drawnHere(const Bitmap& from, const Turn& turn, SDL_Rect clip, RowTeam* team = nullptr) {
    Bitmap onto = backdrop();
    const SdlHandle<SDL_Surface> surface = onto.surface();
    EXPECT_TRUE(drawTurned(Texels{from}.view, turn, *surface, clip, team));
    return onto;
}

struct Difference {
    double mean = 0;    ///< Per channel, out of 255.
    double farOff = 0;  ///< The share of pixels that differ by more than a fifth in some channel.
};

Difference between(const Bitmap& a, const Bitmap& b) {
    constexpr int farApart = 51;
    long sum = 0;
    int far = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Pixel p = a.at(x, y);
            const Pixel q = b.at(x, y);
            const int dr = std::abs(p.r - q.r);
            const int dg = std::abs(p.g - q.g);
            const int db = std::abs(p.b - q.b);
            sum += dr + dg + db;
            far += std::max({dr, dg, db}) > farApart ? 1 : 0;
        }
    }
    const double pixels = 1.0 * a.width() * a.height();
    return {sum / (3 * pixels), far / pixels};
}

struct TurnedCopy : testing::TestWithParam<Case> {};

/// Filtering differs a little at the edges, but the sprite must land where SDL puts it, turned and mirrored
/// the same way.
TEST_P(TurnedCopy, LandsWhereSdlPutsIt) {
    Bitmap from = sprite();
    const Turn& turn = GetParam().turn;
    const Difference difference = between(drawnHere(from, turn, {0, 0, 160, 160}), drawnBySdl(from, turn));
    EXPECT_LT(difference.mean, 1.5);
    EXPECT_LT(difference.farOff, 0.01);
}

const Color white{};

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedCopy,
    testing::Values(Case{"Upright", {{40, 30, 80, 86}}}, Case{"Mirrored", {{40, 30, 80, 86}, 0, true}},
                    Case{"QuarterTurn", {{40, 30, 80, 86}, 90}}, Case{"TurnedBack", {{50, 40, 90, 96}, -33}},
                    Case{"Enlarged", {{20, 20, 131, 140}, 17}}, Case{"Shrunk", {{60, 60, 80, 88}, 200, true}},
                    Case{"TintedAndFaint", {{40, 30, 80, 86}, 45, false, {255, 128, 0}, 120}},
                    Case{"PartlyOffTheEdge", {{120, 100, 180, 184}, 10, false, white}}),
    [](const auto& info) { return std::string{info.param.name}; });

/// A frame drawn in parts, or by several threads, must have the pixels of one drawn whole by one.
TEST(TurnedCopyInParts, GivesThePixelsOfOneDrawnWhole) {
    const Bitmap from = sprite();
    const Turn turn{{-23, 17, 183, 251}, 29, true};
    Bitmap inParts = backdrop();
    const SdlHandle<SDL_Surface> surface = inParts.surface();
    for (const SDL_Rect part : {SDL_Rect{0, 0, 70, 160}, SDL_Rect{70, 0, 90, 61}, SDL_Rect{70, 61, 90, 99}}) {
        drawTurned(Texels{from}.view, turn, *surface, part);
    }
    const Bitmap whole = drawnHere(from, turn, {0, 0, 160, 160});
    EXPECT_EQ(between(inParts, whole).mean, 0);
    RowTeam team{3};
    EXPECT_EQ(between(drawnHere(from, turn, {0, 0, 160, 160}, &team), whole).mean, 0);
}

/// The sprite as it is, not premultiplied, as the canvas hands a faint one.
TexelsView straight(const Bitmap& bitmap) {
    return {reinterpret_cast<const std::uint8_t*>(&bitmap.at(0, 0)),
            bitmap.width() * static_cast<int>(sizeof(Pixel)), bitmap.width(), bitmap.height()};
}

Bitmap drawnFaint(const Bitmap& from, const Turn& look, SDL_Rect clip, RowTeam* team = nullptr) {
    Bitmap onto = backdrop();
    const SdlHandle<SDL_Surface> surface = onto.surface();
    EXPECT_TRUE(drawFaint(straight(from), look, *surface, clip, team));
    return onto;
}

struct FaintCopy : testing::TestWithParam<Case> {};

TEST_P(FaintCopy, BlendsAsSdlDoes) {
    Bitmap from = sprite();
    const Turn& look = GetParam().turn;
    const Difference difference = between(drawnFaint(from, look, {0, 0, 160, 160}), drawnBySdl(from, look));
    EXPECT_LT(difference.mean, 0.5);
    EXPECT_EQ(difference.farOff, 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, FaintCopy,
                         testing::Values(Case{"Faint", {{40, 30, 80, 86}, 0, false, white, 90}},
                                         Case{"Tinted", {{40, 30, 80, 86}, 0, false, {255, 128, 0}}},
                                         Case{"TintedFaintAndCutByTheEdge",
                                              {{137, 121, 177, 177}, 0, false, {40, 200, 90}, 200}}),
                         [](const auto& info) { return std::string{info.param.name}; });

/// Four pixels are blended at once, and the rest one by one: wherever a part of a frame starts, and whichever
/// thread draws a row, a pixel comes out the same.
TEST(FaintCopyInParts, GivesThePixelsOfOneDrawnWhole) {
    const Bitmap from = sprite();
    const Turn look{{41, 13, 81, 69}, 0, false, {255, 128, 0}, 150};
    Bitmap inParts = backdrop();
    const SdlHandle<SDL_Surface> surface = inParts.surface();
    for (const SDL_Rect part :
         {SDL_Rect{0, 0, 63, 160}, SDL_Rect{63, 0, 97, 41}, SDL_Rect{63, 41, 97, 119}}) {
        drawFaint(straight(from), look, *surface, part);
    }
    const Bitmap whole = drawnFaint(from, look, {0, 0, 160, 160});
    EXPECT_EQ(between(inParts, whole).mean, 0);
    RowTeam team{3};
    EXPECT_EQ(between(drawnFaint(from, look, {0, 0, 160, 160}, &team), whole).mean, 0);
}

}  // namespace
}  // namespace plumora
