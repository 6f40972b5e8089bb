#include "platform/render/turned_copy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plumora {
namespace {

// Places in the sprite are followed in fixed point, so that a pixel's place does not depend on where along
// its row the drawing starts: a frame drawn in parts then has the same pixels as one drawn whole.
constexpr int fractionBits = 16;
constexpr double fixedOne = 1 << fractionBits;
constexpr int weightBits = 7;  // Of the filter's weights on each axis: so that their sums fit in an int.
constexpr int weightOne = 1 << weightBits;
constexpr int full = SDL_ALPHA_OPAQUE;

/// Where a target's colours lie in its 32-bit pixels; `alpha` is negative when it has none.
struct Channels {
    int red;
    int green;
    int blue;
    int alpha;
};

std::optional<Channels> channelsOf(const SDL_PixelFormat& format) {
    if (format.BytesPerPixel != 4 || format.Rloss != 0 || format.Gloss != 0 || format.Bloss != 0) {
        return std::nullopt;
    }
    return Channels{format.Rshift, format.Gshift, format.Bshift, format.Amask != 0 ? format.Ashift : -1};
}

/// A colour with its alpha multiplied in, each channel out of 255.
struct Premultiplied {
    int b = 0;
    int g = 0;
    int r = 0;
    int a = 0;
};

/// Texels outside the sprite are transparent, so that its edges come out smooth.
struct Sampler {
    const TexelsView& from;

    /// `s` and `t` in fixed point, from the centre of the first texel.
    Premultiplied at(std::int64_t s, std::int64_t t) const {
        const auto column = static_cast<int>(s >> fractionBits);
        const auto row = static_cast<int>(t >> fractionBits);
        const auto across = static_cast<int>((s >> (fractionBits - weightBits)) & (weightOne - 1));
        const auto down = static_cast<int>((t >> (fractionBits - weightBits)) & (weightOne - 1));
        const std::array<int, 4> weights{(weightOne - across) * (weightOne - down),
                                         across * (weightOne - down), (weightOne - across) * down,
                                         across * down};
        std::array<int, 4> sum{};
        for (int tap = 0; tap < 4; ++tap) {
            const int x = column + tap % 2;
            const int y = row + tap / 2;
            if (x < 0 || y < 0 || x >= from.width || y >= from.height) continue;
            const std::uint8_t* texel = from.pixels + static_cast<std::ptrdiff_t>(y) * from.pitch + 4 * x;
            for (int channel = 0; channel < 4; ++channel) sum[channel] += weights[tap] * texel[channel];
        }
        constexpr int weightSum = weightOne * weightOne;
        const auto mean = [](int total) { return (total + weightSum / 2) / weightSum; };
        return {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
    }
};

/// SDL's blending, on premultiplied colour: what lies beneath shows through as much as the sprite lets it.
class Blender {
public:
    Blender(const Turn& turn, Channels channels)
        : tint_{turn.tint.b * turn.alpha, turn.tint.g * turn.alpha, turn.tint.r * turn.alpha},
          alpha_(turn.alpha),
          channels_(channels) {}

    void onto(std::uint32_t& pixel, const Premultiplied& colour) const {
        const int alpha = (colour.a * alpha_ + full / 2) / full;
        if (alpha == 0) return;
        const int through = full - alpha;
        const auto mix = [&](int shift, int value) {
            const int beneath = static_cast<int>((pixel >> shift) & full);
            return static_cast<std::uint32_t>(value + (beneath * through + full / 2) / full) << shift;
        };
        constexpr int fullSquared = full * full;
        const auto tinted = [&](int value, int tint) {
            return (value * tint + fullSquared / 2) / fullSquared;
        };
        std::uint32_t result = mix(channels_.blue, tinted(colour.b, tint_[0])) |
                               mix(channels_.green, tinted(colour.g, tint_[1])) |
                               mix(channels_.red, tinted(colour.r, tint_[2]));
        if (channels_.alpha >= 0) result |= mix(channels_.alpha, alpha);
        pixel = result;
    }

private:
    std::array<int, 3> tint_;  ///< Blue, green and red, each times the alpha.
    int alpha_;
    Channels channels_;
};

#if defined(__SSE2__)
/// `Sampler` and `Blender` at once, on all four channels together, where all four texels lie inside the
/// sprite and the target keeps its channels in the sprite's order, as most do. Nearly all of the time goes
/// here; the results differ from the others only by rounding.
class FastBlend {
public:
    FastBlend(const TexelsView& from, const Turn& turn)
        : from_(from),
          modulation_(_mm_setr_epi16(modulated(turn.tint.b, turn.alpha), modulated(turn.tint.g, turn.alpha),
                                     modulated(turn.tint.r, turn.alpha), turn.alpha, 0, 0, 0, 0)),
          modulates_(turn.tint != Color{} || turn.alpha != full) {}

    static bool suits(Channels channels) {
        return channels.blue == 0 && channels.green == 8 && channels.red == 16 &&
               (channels.alpha == 24 || channels.alpha < 0);
    }

    bool covers(std::int64_t s, std::int64_t t) const {
        const auto column = s >> fractionBits;
        const auto row = t >> fractionBits;
        return column >= 0 && row >= 0 && column + 1 < from_.width && row + 1 < from_.height;
    }

    void onto(std::uint32_t& pixel, std::int64_t s, std::int64_t t) const {
        const std::uint8_t* texel = from_.pixels +
                                    static_cast<std::ptrdiff_t>(t >> fractionBits) * from_.pitch +
                                    4 * (s >> fractionBits);
        std::uint64_t top = 0;
        std::uint64_t bottom = 0;
        std::memcpy(&top, texel, sizeof top);
        std::memcpy(&bottom, texel + from_.pitch, sizeof bottom);
        constexpr std::uint64_t alphas = 0xff000000'ff000000;
        if (((top | bottom) & alphas) == 0) return;  // As most of the box around a turned sprite is.
        const auto across = static_cast<short>((s >> (fractionBits - weightBits)) & (weightOne - 1));
        const auto down = static_cast<short>((t >> (fractionBits - weightBits)) & (weightOne - 1));
        // Both columns are mixed down at once, then the two columns across.
        const __m128i zero = _mm_setzero_si128();
        const __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
        const __m128i lower = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
        const __m128i columns = narrowed(
            _mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(weightOne - down))),
                          _mm_mullo_epi16(lower, _mm_set1_epi16(down))));
        const __m128i weights = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(weightOne - across)),
                                                   _mm_set1_epi16(across));
        const __m128i weighted = _mm_mullo_epi16(columns, weights);
        __m128i colour = narrowed(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)));
        if (modulates_) colour = dividedByFull(_mm_mullo_epi16(colour, modulation_));
        const int alpha = _mm_extract_epi16(colour, 3);
        if (alpha == 0) return;
        const __m128i beneath = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero);
        const __m128i through = _mm_set1_epi16(static_cast<short>(full - alpha));
        const __m128i blended = _mm_add_epi16(colour, dividedByFull(_mm_mullo_epi16(beneath, through)));
        pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(blended, blended)));
    }

private:
    static short modulated(int tint, int alpha) {
        return static_cast<short>((tint * alpha + full / 2) / full);
    }

    /// Exact for all products of two channels.
    static __m128i dividedByFull(__m128i value) {
        const __m128i rounded = _mm_add_epi16(value, _mm_set1_epi16(full / 2 + 1));
        return _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8);
    }

    static __m128i narrowed(__m128i weighted) {
        return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_set1_epi16(weightOne / 2)), weightBits);
    }

    const TexelsView& from_;
    __m128i modulation_;
    bool modulates_;
};
#endif

/// From the centre of a target pixel to the place in the sprite that it shows, undoing the turn, the
/// mirroring and the stretch.
struct Inverse {
    Inverse(const TexelsView& from, const Turn& turn) {
        const double radians = turn.degrees * std::numbers::pi / 180;
        cos = std::cos(radians);
        sin = std::sin(radians);
        centre = turn.area.centre();
        half = {turn.area.width() / 2, turn.area.height() / 2};
        scale = {from.width / turn.area.width(), from.height / turn.area.height()};
        mirror = turn.mirrored ? -1 : 1;
    }

    /// In texels from the centre of the first, for the pixel at (x, y).
    Vec2 at(double x, double y) const {
        const double dx = x + 0.5 - centre.x;
        const double dy = y + 0.5 - centre.y;
        const double across = mirror * (dx * cos + dy * sin);
        const double down = -dx * sin + dy * cos;
        return {(across + half.width) * scale.width - 0.5, (down + half.height) * scale.height - 0.5};
    }
    /// How far that place moves for one pixel to the right.
    Vec2 step() const { return {mirror * cos * scale.width, -sin * scale.height}; }

    double cos;
    double sin;
    Vec2 centre;
    Size half;
    Size scale;
    double mirror;
};

std::int64_t fixed(double value) {
    return std::llround(value * fixedOne);
}

/// The rows of the target that the turned area may touch, inside the clip.
std::pair<int, int> rowsOf(const Turn& turn, const SDL_Rect& clip) {
    const double radians = turn.degrees * std::numbers::pi / 180;
    const double reach =
        (std::abs(std::sin(radians)) * turn.area.width() + std::abs(std::cos(radians)) * turn.area.height()) /
            2 +
        1;
    const double middle = turn.area.centre().y;
    return {std::max(clip.y, static_cast<int>(std::floor(middle - reach))),
            std::min(clip.y + clip.h, static_cast<int>(std::ceil(middle + reach)))};
}

/// The pixels of a row whose place lies within a texel of the sprite on both axes: beyond them all is
/// transparent. `start` and `step` are one axis of the place, in texels; the bounds are exclusive.
void narrow(double start, double step, int texels, int& first, int& end) {
    constexpr double flat = 1e-9;
    if (std::abs(step) < flat) {
        if (start <= -1 || start >= texels) end = first;
        return;
    }
    double enter = (-1 - start) / step;
    double leave = (texels - start) / step;
    if (enter > leave) std::swap(enter, leave);
    first = static_cast<int>(std::clamp(std::floor(enter), double(first), double(end)));
    end = static_cast<int>(std::clamp(std::ceil(leave) + 1, double(first), double(end)));
}

}  // namespace

std::vector<std::uint32_t> premultiplied(const TexelsView& straight) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(straight.width) * straight.height);
    auto* into = reinterpret_cast<std::uint8_t*>(texels.data());
    for (int y = 0; y < straight.height; ++y) {
        const std::uint8_t* texel = straight.pixels + static_cast<std::ptrdiff_t>(y) * straight.pitch;
        for (int x = 0; x < straight.width; ++x, texel += 4, into += 4) {
            const int alpha = texel[3];
            for (int channel = 0; channel < 3; ++channel) {
                into[channel] = static_cast<std::uint8_t>((texel[channel] * alpha + full / 2) / full);
            }
            into[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return texels;
}

bool drawTurned(const TexelsView& from, const Turn& turn, SDL_Surface& onto, SDL_Rect clip, RowTeam* team) {
    const std::optional<Channels> channels = channelsOf(*onto.format);
    if (!channels || SDL_MUSTLOCK(&onto)) return false;
    const SDL_Rect whole{0, 0, onto.w, onto.h};
    if (from.width <= 0 || from.height <= 0 || turn.area.empty() ||
        !SDL_IntersectRect(&clip, &whole, &clip)) {
        return true;
    }
    const Inverse inverse{from, turn};
    const Vec2 step = inverse.step();
    const std::int64_t stepS = fixed(step.x);
    const std::int64_t stepT = fixed(step.y);
    const Sampler sampler{from};
    const Blender blender{turn, *channels};
#if defined(__SSE2__)
    std::optional<FastBlend> fast;
    if (FastBlend::suits(*channels)) fast.emplace(from, turn);
#endif
    const auto drawRows = [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const Vec2 rowStart = inverse.at(0, y);
            int first = clip.x;
            int end = clip.x + clip.w;
            narrow(rowStart.x, step.x, from.width, first, end);
            narrow(rowStart.y, step.y, from.height, first, end);
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(onto.pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * onto.pitch);
            std::int64_t s = fixed(rowStart.x) + first * stepS;
            std::int64_t t = fixed(rowStart.y) + first * stepT;
            for (int x = first; x < end; ++x, s += stepS, t += stepT) {
#if defined(__SSE2__)
                if (fast && fast->covers(s, t)) {
                    fast->onto(row[x], s, t);
                    continue;
                }
#endif
                blender.onto(row[x], sampler.at(s, t));
            }
        }
    };
    const auto [firstRow, endRow] = rowsOf(turn, clip);
    RowTeam::draw(team, turn.area.width() * turn.area.height(), firstRow, endRow, drawRows);
    return true;
}

}  // namespace plumora
