// Pictures from outside, through the game's own decoders: a decoded one has the size that its header gave,
// and no PNG inflates far past the rows that its header calls for, which would cost time for what it does not
// show.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <dlfcn.h>
#include <zlib.h>

#include "fuzz/scratch_folder.h"
#include "platform/render/picture_codec.h"

using namespace plumora;

namespace {

/// What zlib's `inflate` has put out while the current input was decoded.
std::size_t inflatedBytes = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see `inflate`.

std::size_t numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t number = 0;
    for (const char byte : bytes.substr(at, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

/// The bytes that the rows of a PNG take, from its header alone: a filter byte and the packed samples of each
/// row, of each of the seven passes of an interlaced one that has pixels. Nothing for any other file.
std::optional<std::size_t> pngRowBytes(std::string_view bytes) {
    constexpr std::string_view start{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    constexpr std::size_t headerBytes = 13;
    if (!bytes.starts_with(start) || bytes.size() < start.size() + headerBytes) return std::nullopt;
    const std::size_t width = numberAt(bytes, 16, 4);
    const std::size_t height = numberAt(bytes, 20, 4);
    const std::size_t bitDepth = numberAt(bytes, 24, 1);
    constexpr std::array<std::size_t, 7> channelsByColourType{1, 0, 3, 1, 2, 0, 4};
    const std::size_t colourType = numberAt(bytes, 25, 1);
    if (colourType >= channelsByColourType.size()) return std::nullopt;
    const std::size_t channels = channelsByColourType.at(colourType);
    struct Pass {
        std::size_t x, y, dx, dy;
    };
    constexpr std::array<Pass, 7> adam7{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    const bool interlaced = numberAt(bytes, 28, 1) != 0;
    std::size_t total = 0;
    for (std::size_t pass = 0; pass < (interlaced ? adam7.size() : 1); ++pass) {
        const Pass steps = interlaced ? adam7.at(pass) : Pass{0, 0, 1, 1};
        const auto taken = [](std::size_t side, std::size_t first, std::size_t step) {
            return side > first ? (side - first - 1) / step + 1 : 0;
        };
        const std::size_t columns = taken(width, steps.x, steps.dx);
        const std::size_t rows = taken(height, steps.y, steps.dy);
        if (columns > 0) total += rows * (1 + (columns * channels * bitDepth + 7) / 8);
    }
    return total;
}

}  // namespace

/// Stands in for zlib's own, which the game and libpng call alike, to count what it puts out.
extern "C" int inflate(z_streamp stream, int flush) {
    using Inflate = int (*)(z_streamp, int);
    static const auto zlibInflate = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "inflate"));
    const uInt room = stream->avail_out;
    const int result = zlibInflate(stream, flush);
    inflatedBytes += room - stream->avail_out;
    return result;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A decoder may go over the rows once to check them and once to decode them; far beyond is a fault.
    constexpr std::size_t passesAtMost = 4;
    constexpr std::size_t slackBytes = std::size_t{64} << 10;
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    const auto header = peekPictureSize(bytes);
    hasEndMarker(bytes);
    inflatedBytes = 0;
    const Bitmap bitmap = decodePicture(bytes, outsidePictureTimeLimit);
    if (const auto rowBytes = pngRowBytes(bytes);
        rowBytes && inflatedBytes > passesAtMost * *rowBytes + slackBytes)
        fail("a PNG inflated far past the rows that its header calls for");
    if (bitmap.empty()) return 0;
    if (!header || bitmap.width() != header->width || bitmap.height() != header->height) {
        fail("a picture decoded to another size than its header gave");
    }
    return 0;
}
