#include "platform/render/picture_codec.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace plumora {
namespace {

using namespace std::string_view_literals;
using Clock = std::chrono::steady_clock;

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
/// Where each of the seven passes of an interlaced PNG begins, and the steps between its pixels.
struct PngPass {
    int firstColumn;
    int firstRow;
    int columnStep;
    int rowStep;
};
constexpr auto interlacedPasses = std::to_array<PngPass>(
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}});
constexpr std::array<PngPass, 1> wholePass{{{0, 0, 1, 1}}};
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

/// What ends the decoding of a picture from outside early: its time is up, or the game is closing.
struct Cutoff {
    Clock::time_point deadline = Clock::time_point::max();
    std::stop_token stop;

    bool reached() const { return stop.stop_requested() || Clock::now() > deadline; }
};

Cutoff cutoffAfter(Duration timeLimit, std::stop_token stop) {
    const auto deadline = timeLimit == Duration::max()
                              ? Clock::time_point::max()
                              : Clock::now() + std::chrono::duration_cast<Clock::duration>(timeLimit);
    return {deadline, std::move(stop)};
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

/// How many of a side's pixels a pass takes.
std::size_t pixelsInPass(int side, int first, int step) {
    return side > first ? static_cast<std::size_t>((side - first + step - 1) / step) : 0;
}

/// What the pixels of a PNG inflate to: each row of each pass that holds any pixels begins with a byte that
/// names its filter, and packs its samples into whole bytes. Nothing for a header that the decoder refuses.
std::optional<std::size_t> pngRowBytes(std::string_view file) {
    constexpr std::size_t bitDepthAt = 24;
    constexpr std::size_t colourTypeAt = 25;
    constexpr std::size_t interlaceAt = 28;
    // By colour type: grey, none, RGB, a palette's index, grey and alpha, none, RGBA.
    constexpr std::array<std::size_t, 7> samplesPerPixel{1, 0, 3, 1, 2, 0, 4};
    const auto size = pngSize(file);
    if (!size || file.size() <= interlaceAt) return std::nullopt;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    const std::size_t colourType = byteAt(colourTypeAt);
    const std::size_t samples = colourType < samplesPerPixel.size() ? samplesPerPixel.at(colourType) : 0;
    if (samples == 0 || byteAt(interlaceAt) > 1) return std::nullopt;
    const std::size_t bitsPerPixel = samples * byteAt(bitDepthAt);
    const auto passes = byteAt(interlaceAt) == 1 ? std::span<const PngPass>{interlacedPasses}
                                                 : std::span<const PngPass>{wholePass};
    std::size_t bytes = 0;
    for (const PngPass& pass : passes) {
        const std::size_t columns = pixelsInPass(size->width, pass.firstColumn, pass.columnStep);
        const std::size_t rows = pixelsInPass(size->height, pass.firstRow, pass.rowStep);
        if (columns > 0) bytes += rows * (1 + (columns * bitsPerPixel + 7) / 8);
    }
    return bytes;
}

/// The data of the file's first run of pixel chunks, the only ones that the decoder reads. `file` has been
/// through `pixelChunksOf`, so that each chunk lies whole inside it.
std::vector<std::string_view> compressedPixelsOf(std::string_view file) {
    constexpr std::string_view pixels = "IDAT";
    std::vector<std::string_view> pieces;
    for (std::size_t at = pngSignatureBytes; at + pngChunkFrameBytes <= file.size();) {
        const std::size_t length = quadAt(file, at);
        if (file.substr(at + 4, 4) == pixels) {
            pieces.push_back(file.substr(at + 8, length));
        } else if (!pieces.empty()) {
            break;
        }
        at += pngChunkFrameBytes + length;
    }
    return pieces;
}

enum class Inflation { WithinTheRows, PastTheRows, GivenUp };

/// Inflates a PNG's compressed pixels into a scratch buffer, a block at a time, counting what comes out, and
/// stops one byte past the rows. The decoder's own pass, once it has read the last row, inflates all that
/// follows before it reports "too much image data": a few megabytes can hold gigabytes of it.
class PixelInflater {
public:
    PixelInflater(std::size_t rowBytes, const Cutoff& cutoff) : rowBytes_(rowBytes), cutoff_(cutoff) {
        // The largest window accepts every stream that the decoder accepts, so this inflates at least as far.
        ready_ = inflateInit(&stream_) == Z_OK;
    }
    ~PixelInflater() { inflateEnd(&stream_); }
    PixelInflater(const PixelInflater&) = delete;
    PixelInflater& operator=(const PixelInflater&) = delete;

    /// Nothing while the stream may go on within the rows.
    std::optional<Inflation> feed(std::string_view piece) {
        if (!ready_) return Inflation::GivenUp;
        for (std::size_t at = 0; at < piece.size();) {
            const std::size_t block = std::min(piece.size() - at, blockBytes);
            // Which zlib only reads.
            stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data() + at));
            stream_.avail_in = static_cast<uInt>(block);
            const auto outcome = inflateBlock();
            at += block - stream_.avail_in;
            if (outcome) return outcome;
        }
        return std::nullopt;
    }

private:
    /// Small enough that the cutoff is looked at every millisecond or so, even where a block inflates to
    /// nothing.
    static constexpr std::size_t blockBytes = std::size_t{64} << 10;

    std::optional<Inflation> inflateBlock() {
        const std::size_t room = std::min(scratch_.size(), rowBytes_ + 1 - inflatedBytes_);
        stream_.next_out = scratch_.data();
        stream_.avail_out = static_cast<uInt>(room);
        const int result = inflate(&stream_, Z_NO_FLUSH);
        inflatedBytes_ += room - stream_.avail_out;
        if (inflatedBytes_ > rowBytes_) return Inflation::PastTheRows;
        // Its end, or damage, where the decoder stops too.
        if (result != Z_OK) return Inflation::WithinTheRows;
        if (cutoff_.reached()) return Inflation::GivenUp;
        return std::nullopt;
    }

    z_stream stream_{};
    bool ready_ = false;
    std::size_t rowBytes_;
    std::size_t inflatedBytes_ = 0;
    const Cutoff& cutoff_;
    std::vector<Bytef> scratch_ = std::vector<Bytef>(blockBytes);
};

Inflation inflatePixels(std::string_view file, std::size_t rowBytes, const Cutoff& cutoff) {
    PixelInflater inflater{rowBytes, cutoff};
    for (const std::string_view piece : compressedPixelsOf(file)) {
        if (const auto outcome = inflater.feed(piece)) return *outcome;
    }
    return Inflation::WithinTheRows;  // It breaks off, as the decoder finds too.
}

/// Finishes what `png_image_begin_read_*` began.
Bitmap finishPng(png_image& png) {
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap{{static_cast<int>(png.width), static_cast<int>(png.height)}};
    if (!png_image_finish_read(&png, nullptr, &bitmap.at(0, 0), 0, nullptr)) return {};
    return bitmap;
}

/// Not through SDL, which would hold all pixels a second time.
Bitmap decodePng(std::string_view file) {
    std::string kept;
    const std::string_view bytes = pixelChunksOf(file, kept);
    if (bytes.empty()) return {};
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    return finishPng(png);
}

/// What the decoder reads a picture from outside through, a few kilobytes at a time, so that the cutoff
/// reaches its pass too: a read past it fails, and with it the decoding.
struct CutoffReader {
    std::string_view rest;
    const Cutoff& cutoff;

    static ssize_t read(void* cookie, char* buffer, std::size_t size) {
        auto& reader = *static_cast<CutoffReader*>(cookie);
        if (reader.cutoff.reached()) return -1;
        const std::string_view piece = reader.rest.substr(0, size);
        std::ranges::copy(piece, buffer);
        reader.rest.remove_prefix(piece.size());
        return static_cast<ssize_t>(piece.size());
    }
};

/// A picture from outside: one whose pixels inflate past its rows is refused before the decoder sees it, so
/// that both passes over its pixels take time for its rows alone, and the cutoff reaches both.
Bitmap decodeOutsidePng(std::string_view file, const Cutoff& cutoff) {
    std::string kept;
    const std::string_view bytes = pixelChunksOf(file, kept);
    if (bytes.empty()) return {};
    const auto rowBytes = pngRowBytes(bytes);
    if (!rowBytes || inflatePixels(bytes, *rowBytes, cutoff) != Inflation::WithinTheRows) return {};
    CutoffReader reader{bytes, cutoff};
    std::FILE* stream = fopencookie(&reader, "r", {.read = CutoffReader::read});
    if (!stream) return {};
    png_image png{.version = PNG_IMAGE_VERSION};
    Bitmap bitmap = png_image_begin_read_from_stdio(&png, stream) ? finishPng(png) : Bitmap{};
    std::fclose(stream);
    return bitmap;
}

/// A decompression that gives up, rather than exit, on an error, and also once its time is up.
struct JpegDecoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    Cutoff cutoff;
    std::jmp_buf failure{};

    static JpegDecoder& of(j_common_ptr info) { return *static_cast<JpegDecoder*>(info->client_data); }
    static void fail(j_common_ptr info) { std::longjmp(of(info).failure, 1); }
    static void checkTime(j_common_ptr info) {
        if (of(info).cutoff.reached()) fail(info);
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

Bitmap decodeJpeg(std::string_view bytes, PixelSize size, const Cutoff& cutoff) {
    JpegDecoder decoder;
    decoder.cutoff = cutoff;
    decoder.info.err = jpeg_std_error(&decoder.errors);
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

Bitmap decodePicture(std::string_view bytes) {
    const auto size = peekPictureSize(bytes);
    if (!size) return {};
    return bytes.starts_with(pngStart) ? decodePng(bytes) : decodeJpeg(bytes, *size, Cutoff{});
}

Bitmap decodePicture(std::string_view bytes, Duration timeLimit, const std::stop_token& stop) {
    const auto size = peekPictureSize(bytes);
    if (!size) return {};
    const Cutoff cutoff = cutoffAfter(timeLimit, stop);
    return bytes.starts_with(pngStart) ? decodeOutsidePng(bytes, cutoff) : decodeJpeg(bytes, *size, cutoff);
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
