#include "platform/render/picture_codec.h"

#include <cstdio>

#include <SDL_image.h>
#include <png.h>

namespace plumora {
namespace {

using namespace std::string_view_literals;

// Room for the largest picture at the highest resolution. A small download may claim any size at all.
constexpr int maxSidePixels = 4094;
constexpr int maxPixels = 8'000'000;

constexpr auto pngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr auto jpegStart = "\xff\xd8"sv;

/// The big-endian 16-bit number at `offset`; 0 beyond the end.
int wordAt(std::string_view bytes, std::size_t offset) {
    if (offset + 2 > bytes.size()) return 0;
    return static_cast<unsigned char>(bytes[offset]) << 8 | static_cast<unsigned char>(bytes[offset + 1]);
}

std::optional<PixelSize> pngSize(std::string_view bytes) {
    const std::string_view header = bytes.substr(pngStart.size());
    if (wordAt(header, 0) != 0 || wordAt(header, 4) != 0) return std::nullopt;
    return PixelSize{wordAt(header, 2), wordAt(header, 6)};
}

/// Skips from segment to segment up to the frame header.
std::optional<PixelSize> jpegSize(std::string_view bytes) {
    constexpr int baselineFrame = 0xffc0;
    constexpr int progressiveFrame = 0xffc2;
    const auto precedesFrame = [](int marker) {
        return marker == 0xffc4 || marker == 0xffdb || (marker >= 0xffdd && marker <= 0xfffe);
    };
    std::size_t offset = jpegStart.size();
    while (precedesFrame(wordAt(bytes, offset))) offset += 2 + wordAt(bytes, offset + 2);
    if (wordAt(bytes, offset) < baselineFrame || wordAt(bytes, offset) > progressiveFrame)
        return std::nullopt;
    return PixelSize{wordAt(bytes, offset + 7), wordAt(bytes, offset + 5)};
}

bool isReasonable(PixelSize size) {
    const auto fits = [](int side) { return side > 0 && side <= maxSidePixels; };
    return fits(size.width) && fits(size.height) && size.width * size.height <= maxPixels;
}

/// Not through SDL, which would hold all pixels a second time.
Bitmap decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap{{static_cast<int>(png.width), static_cast<int>(png.height)}};
    if (!png_image_finish_read(&png, nullptr, &bitmap.at(0, 0), 0, nullptr)) return {};
    return bitmap;
}

Bitmap decodeJpeg(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    const SdlHandle<SDL_Surface> surface{IMG_LoadJPG_RW(stream)};
    SDL_RWclose(stream);
    return Bitmap::copyOf(surface.get());
}

}  // namespace

std::optional<PixelSize> peekPictureSize(std::string_view bytes) {
    std::optional<PixelSize> size;
    if (bytes.starts_with(pngStart)) size = pngSize(bytes);
    if (bytes.starts_with(jpegStart)) size = jpegSize(bytes);
    return size && isReasonable(*size) ? size : std::nullopt;
}

Bitmap decodePicture(std::string_view bytes) {
    if (!peekPictureSize(bytes)) return {};
    return bytes.starts_with(pngStart) ? decodePng(bytes) : decodeJpeg(bytes);
}

/// Not through SDL, which takes no notice of a full disk.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::FILE* stream = bitmap.empty() ? nullptr : std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width()),
                  .height = static_cast<png_uint_32>(bitmap.height()),
                  .format = PNG_FORMAT_BGRA};
    const bool written = png_image_write_to_stdio(&png, stream, 0, &bitmap.at(0, 0), 0, nullptr) != 0;
    return std::fclose(stream) == 0 && written;
}

}  // namespace plumora
