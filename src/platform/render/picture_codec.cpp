#include "platform/render/picture_codec.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <utility>

#include <jpeglib.h>
#include <png.h>

namespace plumora {
namespace {

using namespace std::string_view_literals;

// Room for the largest picture at the highest resolution. A small download may claim any size at all.
constexpr int maxSidePixels = 4094;
constexpr int maxPixels = 8'000'000;
/// Every scan of a progressive JPEG goes over the whole picture once more. Encoders write ten or so; a file
/// with many more is built to keep a decoder busy.
constexpr std::size_t maxJpegScans = 100;

constexpr auto pngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr std::size_t pngSignatureBytes = 8;
constexpr std::size_t pngChunkFrameBytes = 12;  ///< Its length, its type and its checksum.
/// Texts and colour profiles say nothing that the game draws, yet the decoder would inflate each one and keep
/// it to the end: a few kilobytes of them can take gigabytes and seconds. Other chunks that it has no use for
/// it skips unread.
constexpr auto pngMetadataChunks = std::to_array<std::string_view>({"tEXt", "zTXt", "iTXt", "iCCP"});
constexpr auto jpegStart = "\xff\xd8"sv;
constexpr auto jpegScanStart = "\xff\xda"sv;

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

/// At least the number of scans: the marker cannot occur inside one, only in metadata.
std::size_t jpegScansAtMost(std::string_view bytes) {
    std::size_t scans = 0;
    for (auto at = bytes.find(jpegScanStart); at != std::string_view::npos;
         at = bytes.find(jpegScanStart, at + 2))
        ++scans;
    return scans;
}

bool isReasonable(PixelSize size) {
    const auto fits = [](int side) { return side > 0 && side <= maxSidePixels; };
    return fits(size.width) && fits(size.height) && size.width * size.height <= maxPixels;
}

/// The big-endian 32-bit number at `offset`, which must be inside.
std::size_t quadAt(std::string_view bytes, std::size_t offset) {
    return static_cast<std::size_t>(wordAt(bytes, offset)) << 16 |
           static_cast<std::size_t>(wordAt(bytes, offset + 2));
}

/// The file's chunks up to its end mark, but its metadata: the file itself when it has none, else a copy in
/// `kept`. Empty when a chunk runs past the end of the file, as a cut one does, or one that claims gigabytes:
/// the decoder would make room for all that it claims before it found the bytes missing.
std::string_view pixelChunksOf(std::string_view file, std::string& kept) {
    constexpr std::string_view endMark = "IEND";
    bool copying = false;
    for (std::size_t at = pngSignatureBytes; at + pngChunkFrameBytes <= file.size();) {
        const std::size_t length = quadAt(file, at);
        if (length > file.size() - at - pngChunkFrameBytes) return {};
        const std::string_view chunk = file.substr(at, pngChunkFrameBytes + length);
        const std::string_view type = chunk.substr(4, 4);
        const bool isMetadata = std::ranges::find(pngMetadataChunks, type) != pngMetadataChunks.end();
        if (isMetadata && !copying) kept.assign(file.substr(0, at));
        copying = copying || isMetadata;
        if (!isMetadata && copying) kept += chunk;
        at += chunk.size();
        if (type == endMark) return copying ? std::string_view{kept} : file.substr(0, at);
    }
    return {};
}

/// Not through SDL, which would hold all pixels a second time.
Bitmap decodePng(std::string_view file) {
    std::string kept;
    const std::string_view bytes = pixelChunksOf(file, kept);
    if (bytes.empty()) return {};
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap{{static_cast<int>(png.width), static_cast<int>(png.height)}};
    if (!png_image_finish_read(&png, nullptr, &bitmap.at(0, 0), 0, nullptr)) return {};
    return bitmap;
}

/// A decompression that gives up, rather than exit, on an error, and also once its time is up.
struct JpegDecoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::chrono::steady_clock::time_point deadline;
    std::stop_token stop;
    std::jmp_buf failure{};

    static JpegDecoder& of(j_common_ptr info) { return *static_cast<JpegDecoder*>(info->client_data); }
    static void fail(j_common_ptr info) { std::longjmp(of(info).failure, 1); }
    static void checkTime(j_common_ptr info) {
        const JpegDecoder& decoder = of(info);
        if (decoder.stop.stop_requested() || std::chrono::steady_clock::now() > decoder.deadline) fail(info);
    }
    static void keepQuiet(j_common_ptr /*info*/) {}
};

/// Not through SDL, which cannot be stopped. Leaves `bitmap` unfinished when it fails.
bool decodeJpegInto(JpegDecoder& decoder, std::string_view bytes, Bitmap& bitmap) {
    jpeg_decompress_struct& info = decoder.info;
    // No object with a destructor may live in the frames that a failure jumps over.
    if (setjmp(decoder.failure) != 0) return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    if (std::cmp_not_equal(info.output_width, bitmap.width()) ||
        std::cmp_not_equal(info.output_height, bitmap.height()))
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &bitmap.at(0, static_cast<int>(info.output_scanline)).b;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

Bitmap decodeJpeg(std::string_view bytes, PixelSize size, Duration timeLimit, const std::stop_token& stop) {
    using Clock = std::chrono::steady_clock;
    JpegDecoder decoder;
    decoder.deadline = timeLimit == Duration::max()
                           ? Clock::time_point::max()
                           : Clock::now() + std::chrono::duration_cast<Clock::duration>(timeLimit);
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.stop = stop;
    decoder.errors.error_exit = JpegDecoder::fail;
    decoder.errors.output_message = JpegDecoder::keepQuiet;
    decoder.progress.progress_monitor = JpegDecoder::checkTime;
    jpeg_create_decompress(&decoder.info);
    decoder.info.client_data = &decoder;
    decoder.info.progress = &decoder.progress;
    Bitmap bitmap{size};
    const bool decoded = decodeJpegInto(decoder, bytes, bitmap);
    jpeg_destroy_decompress(&decoder.info);
    return decoded ? bitmap : Bitmap{};
}

}  // namespace

std::optional<PixelSize> peekPictureSize(std::string_view bytes) {
    std::optional<PixelSize> size;
    if (bytes.starts_with(pngStart)) size = pngSize(bytes);
    if (bytes.starts_with(jpegStart) && jpegScansAtMost(bytes) <= maxJpegScans) size = jpegSize(bytes);
    return size && isReasonable(*size) ? size : std::nullopt;
}

bool hasEndMarker(std::string_view bytes) {
    constexpr auto pngEnd = "IEND"sv;
    constexpr auto jpegEnd = "\xff\xd9"sv;
    return bytes.find(bytes.starts_with(pngStart) ? pngEnd : jpegEnd) != std::string_view::npos;
}

Bitmap decodePicture(std::string_view bytes, Duration jpegTimeLimit, const std::stop_token& jpegStop) {
    const auto size = peekPictureSize(bytes);
    if (!size) return {};
    return bytes.starts_with(pngStart) ? decodePng(bytes) : decodeJpeg(bytes, *size, jpegTimeLimit, jpegStop);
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
