/*
 * Blends a sprite at its own size into 32-bit surface memory, tinting its colours and scaling its
 * alpha. `drawFaint` refuses pixel layouts it cannot write, clips the sprite to the target and
 * hands the remaining rows to `RowTeam::draw`. With SSE2, `FourAtOnce` takes pixels in fours and
 * `blended` those left at a row's end. The two must round alike, so a change to the arithmetic of
 * one belongs in the other too.
 */
#include "platform/render/faint_copy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plumora {
namespace {

constexpr int full = SDL_ALPHA_OPAQUE;

/// A product of two channels over 255, rounded: the same in every lane as in plain arithmetic, so that a
/// pixel comes out the same whichever way its row is cut into parts.
constexpr int overFull(int product) {
    // Adding 128 and then the sum's own high byte divides by 255 without a division: 200 * 128 =
    // 25600 becomes 25728, plus 100 is 25828, and the shift gives 100.
    const int rounded = product + full / 2 + 1;
    return (rounded + (rounded >> 8)) >> 8;
}

/// What a texel adds: its colour tinted, and its alpha made fainter.
struct Look {
    std::array<int, 3> tint;  ///< Blue, green and red.
    int alpha;
};

// Blends one channel at a time. A texel alpha of 255 under a look of 128 gives 128, and lets 127
// through; a colour of 200 over 100 then adds 100 and 50, so 150 is stored. Without `keepsAlpha`
// the top byte comes back untouched.
std::uint32_t blended(std::uint32_t beneath, const std::uint8_t* texel, const Look& look, bool keepsAlpha) {
    const int alpha = overFull(texel[3] * look.alpha);
    if (alpha == 0) return beneath;
    const int through = full - alpha;
    std::uint32_t result = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int below = static_cast<int>((beneath >> (8 * channel)) & full);
        const int colour = overFull(texel[channel] * look.tint[channel]);
        result |=
            static_cast<std::uint32_t>(std::min(overFull(colour * alpha) + overFull(below * through), full))
            << (8 * channel);
    }
    const int belowAlpha = static_cast<int>(beneath >> 24);
    const int resultAlpha = keepsAlpha ? std::min(alpha + overFull(belowAlpha * through), full) : belowAlpha;
    return result | static_cast<std::uint32_t>(resultAlpha) << 24;
}

#if defined(__SSE2__)
/// `blended` for four pixels at once.
class FourAtOnce {
public:
    FourAtOnce(const Look& look, bool keepsAlpha)
        : tint_(_mm_setr_epi16(static_cast<short>(look.tint[0]), static_cast<short>(look.tint[1]),
                               static_cast<short>(look.tint[2]), full, static_cast<short>(look.tint[0]),
                               static_cast<short>(look.tint[1]), static_cast<short>(look.tint[2]), full)),
          alpha_(_mm_set1_epi16(static_cast<short>(look.alpha))),
          keepsAlpha_(keepsAlpha) {}

    void onto(std::uint32_t* pixels, const std::uint8_t* texels) const {
        std::array<std::uint32_t, 4> loaded{};
        std::memcpy(loaded.data(), texels, sizeof loaded);
        // The alpha is the top byte of each little-endian word. Only when all four are zero is the
        // write skipped; a mixed group is sorted out by the mask in `twoOnto`.
        if (((loaded[0] | loaded[1] | loaded[2] | loaded[3]) & 0xff000000U) == 0) return;
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
        const __m128i beneath = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = twoOnto(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(beneath, zero));
        const __m128i high = twoOnto(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(beneath, zero));
        // Packing clamps to 255, as `std::min` does in `blended`.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(low, high));
    }

private:
    // No 16-bit lane overflows: the largest product, 65025, grows to 65153 and then by 254 to
    // 65407. The shift must be logical, as such values would be negative in signed lanes.
    static __m128i overFull(__m128i product) {
        const __m128i rounded = _mm_add_epi16(product, _mm_set1_epi16(full / 2 + 1));
        return _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8);
    }

    /// Two pixels, a channel in each lane.
    __m128i twoOnto(__m128i from, __m128i beneath) const {
        constexpr int alphaLane = _MM_SHUFFLE(3, 3, 3, 3);
        const __m128i texelAlphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(from, alphaLane), alphaLane);
        const __m128i alphas = overFull(_mm_mullo_epi16(texelAlphas, alpha_));
        const __m128i through = _mm_sub_epi16(_mm_set1_epi16(full), alphas);
        // In the alpha lanes a full colour, so that what is added there is the alpha itself.
        const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
        const __m128i colours =
            _mm_or_si128(_mm_andnot_si128(alphaLanes, overFull(_mm_mullo_epi16(from, tint_))),
                         _mm_and_si128(alphaLanes, _mm_set1_epi16(full)));
        const __m128i added = overFull(_mm_mullo_epi16(colours, alphas));
        const __m128i kept = overFull(_mm_mullo_epi16(beneath, through));
        __m128i result = _mm_add_epi16(added, kept);
        if (!keepsAlpha_) {  // A target without alpha keeps whatever its fourth byte held.
            result = _mm_or_si128(_mm_andnot_si128(alphaLanes, result), _mm_and_si128(alphaLanes, beneath));
        }
        // Where a texel is transparent the pixel stays as it was, as in `blended`.
        const __m128i clear = _mm_cmpeq_epi16(alphas, _mm_setzero_si128());
        return _mm_or_si128(_mm_andnot_si128(clear, result), _mm_and_si128(clear, beneath));
    }

    __m128i tint_;
    __m128i alpha_;
    bool keepsAlpha_;
};
#endif

// The blending code takes blue from the lowest byte, then green and red, eight bits each. The
// fourth byte may be alpha or unused.
bool suits(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Bshift == 0 && format.Gshift == 8 && format.Rshift == 16 &&
           format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0 &&
           (format.Amask == 0 || format.Ashift == 24);
}

}  // namespace

// False makes `Canvas::perform` fall back on SDL, so it is returned only before a pixel is
// written. A sprite wholly out of sight counts as drawn.
bool drawFaint(const TexelsView& from, const Turn& look, SDL_Surface& onto, SDL_Rect clip, RowTeam* team) {
    if (!suits(*onto.format) || SDL_MUSTLOCK(&onto)) return false;
    const SDL_Rect whole{0, 0, onto.w, onto.h};
    // The size comes from the texels, not from `look.area`, so that nothing outside them is read.
    const SDL_Rect area{static_cast<int>(std::lround(look.area.left)),
                        static_cast<int>(std::lround(look.area.top)), from.width, from.height};
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&clip, &whole, &clip) || !SDL_IntersectRect(&clip, &area, &drawn)) return true;
    const Look tinted{{look.tint.b, look.tint.g, look.tint.r}, look.alpha};
    const bool keepsAlpha = onto.format->Amask != 0;
#if defined(__SSE2__)
    const FourAtOnce fours{tinted, keepsAlpha};
#endif
    const auto drawRows = [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(onto.pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * onto.pitch);
            // Clipping moves the first row drawn, not the sprite: with `area.y` at -10 and a clip
            // from 0, row 0 reads texel row 10.
            const std::uint8_t* texels = from.pixels + static_cast<std::ptrdiff_t>(y - area.y) * from.pitch;
            int x = drawn.x;
            const int end = drawn.x + drawn.w;
#if defined(__SSE2__)
            for (; x + 4 <= end; x += 4) fours.onto(row + x, texels + 4 * (x - area.x));
#endif
            for (; x < end; ++x) row[x] = blended(row[x], texels + 4 * (x - area.x), tinted, keepsAlpha);
        }
    };
    // The leading 1.0 makes the area a double, which cannot overflow as an int could. `drawRows`
    // writes only to the target rows in its range, so separate ranges can run side by side.
    RowTeam::draw(team, 1.0 * drawn.w * drawn.h, drawn.y, drawn.y + drawn.h, drawRows);
    return true;
}

}  // namespace plumora
