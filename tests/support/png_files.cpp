/*
 * Builds PNG files in memory, either chunk by chunk or through libpng, and can add bytes to the
 * pixel data of a finished file. The handmade way rests on pngChunk, which frames data with its
 * length and checksum, and on `deflated` for the pixels; `inflated` undoes the latter. Files are
 * strings of raw bytes that may hold zeros, so lengths come from the string's size and not from a
 * terminator. colourProfile makes the bytes of an ICC profile on its own.
 */
#include "support/png_files.h"

#include <algorithm>
#include <cstdint>

#include <png.h>
#include <zlib.h>

namespace plumora {
namespace {

using namespace std::string_literals;

constexpr int side = 16;

std::string bigEndian(std::uint32_t number) {
    // Highest byte first, as PNG and ICC store numbers: 16 becomes 00 00 00 10. The braces make a
    // string of exactly four characters, zeros included.
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    // Without the cast, a byte from 0x80 up would be negative where char is signed, and would set
    // all the higher bits. The bytes 00 00 01 02 give 258.
    for (const char byte : bytes.substr(at, 4)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

void append(png_structp png, png_bytep data, png_size_t size) {
    // libpng calls this for each piece of output; the pointer is the string that pngOf passed to
    // png_set_write_fn.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

/// A palette with an entry for every index of `bitDepth`.
std::vector<png_color> fullPalette(int bitDepth) {
    std::vector<png_color> palette(std::size_t{1} << bitDepth);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The casts keep the low byte: entry 100 is red 100, green 300 - 256 = 44, blue 155.
        palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(i * 3), static_cast<png_byte>(255 - i)};
    }
    return palette;
}

std::string inflated(std::string_view packed) {
    z_stream stream{};
    inflateInit(&stream);
    // zlib declares its input as not const but does not write to it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string bytes;
    std::string block(std::size_t{1} << 16, '\0');
    int result = Z_OK;
    // Runs until the stream ends or zlib reports anything but Z_OK; what was unpacked by then is
    // returned.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = static_cast<uInt>(block.size());
        result = inflate(&stream, Z_NO_FLUSH);
        // Only the filled part of the block counts: with 65000 of 65536 bytes still free, 536 are
        // added.
        bytes.append(block.data(), block.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return bytes;
}

}  // namespace

std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string{type}.append(data);
    const auto checksum =
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian(static_cast<std::uint32_t>(checksum));
}

std::string pngWith(Pixel colour, const std::vector<std::string>& chunks) {
    constexpr char bitDepth = 8;
    constexpr char rgba = 6;
    std::string rows;
    for (int y = 0; y < side; ++y) {
        rows += '\0';  // No filter.
        for (int x = 0; x < side; ++x)
            rows += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b),
                     static_cast<char>(colour.a)};
    }
    std::string file = "\x89PNG\r\n\x1a\n"s;
    // The sum runs from the left, so depth and colour type are appended as single bytes, not added
    // as numbers. The suffix `s` keeps the three zeros, which a plain literal would lose. In all,
    // 4 + 4 + 1 + 1 + 3 = 13 bytes.
    file += pngChunk("IHDR", bigEndian(side) + bigEndian(side) + bitDepth + rgba + "\0\0\0"s);
    // These go in unchanged between header and pixels, so each must already be framed, as by
    // pngChunk.
    for (const std::string& chunk : chunks) file += chunk;
    return file + pngChunk("IDAT", deflated(rows)) + pngChunk("IEND", "");
}

std::string deflated(std::string_view bytes) {
    // Room for the worst case; compress2 then sets `size` to the bytes really used, and the string
    // is cut to that.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

std::string pngOf(const PngLayout& layout, int compressionLevel) {
    std::string file;
    // A mistake in a layout ends the tests: libpng aborts where nothing catches its errors.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, append, nullptr);
    png_set_compression_level(png, compressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);  // Random pixels gain nothing from filters.
    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.size.width),
                 static_cast<png_uint_32>(layout.size.height), layout.bitDepth, layout.colourType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const std::vector<png_color> palette = fullPalette(layout.bitDepth);
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    // Asked only after the header is set, since it follows from width, depth and colour type: ten
    // pixels of one bit take 2 bytes.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<png_byte> pixels(rowBytes * static_cast<std::size_t>(layout.size.height));
    // Three random bits a byte: as hard to inflate as a file of the largest size may be.
    std::uint32_t random = 1;
    for (png_byte& byte : pixels) {
        random = random * 1664525 + 1013904223;
        // Takes the top three bits, as the low bits of such a generator repeat in short cycles.
        // The fixed start gives the same pixels on every run.
        byte = static_cast<png_byte>(random >> 29);
    }
    std::vector<png_bytep> rows;
    // The rows point into `pixels`, which must not grow from here on. Having them all at once,
    // libpng can make the several passes of an interlaced picture itself.
    for (std::size_t at = 0; at < pixels.size(); at += rowBytes) rows.push_back(&pixels[at]);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::string withPixelsFollowedBy(const std::string& png, std::string_view extra) {
    constexpr std::size_t signatureBytes = 8;
    // Four bytes each for length, type and checksum.
    constexpr std::size_t frameBytes = 12;
    std::string before;
    std::string packed;
    std::string after;
    for (std::size_t at = signatureBytes; at < png.size();) {
        const std::size_t length = bigEndianAt(png, at);
        const std::string_view chunk = std::string_view{png}.substr(at, frameBytes + length);
        if (chunk.substr(4, 4) == "IDAT") {
            // One compressed stream may be spread over several IDAT chunks, so their data is
            // joined before it is unpacked. Other chunks keep their bytes and order, before or
            // after the pixels.
            packed += chunk.substr(8, length);
        } else {
            (packed.empty() ? before : after) += chunk;
        }
        at += chunk.size();
    }
    // The extra bytes go in behind the last row and are compressed with it, so the new IDAT has a
    // valid length and checksum.
    return png.substr(0, signatureBytes) + before +
           pngChunk("IDAT", deflated(inflated(packed).append(extra))) + after;
}

std::string colourProfile(std::size_t bytes) {
    constexpr std::size_t headerBytes = 132;  // With the count of tags, none.
    // A size below the header's is raised to it: 100 gives 132 bytes. A larger one is filled up
    // with zeros.
    std::string profile(std::max(bytes, headerBytes), '\0');
    const auto put = [&](std::size_t at, const std::string& field) {
        profile.replace(at, field.size(), field);
    };
    // States the real length, after any raising, and not the one asked for.
    put(0, bigEndian(static_cast<std::uint32_t>(profile.size())));
    put(8, bigEndian(0x02100000));  // Version 2.1.
    put(12, "mntrRGB XYZ ");
    put(36, "acsp");
    // Fixed-point numbers with 16 bits of fraction: 0x10000 is 1.0, and 0xf6d6 is 63190 / 65536,
    // about 0.9642.
    put(68, bigEndian(0xf6d6) + bigEndian(0x10000) + bigEndian(0xd32d));  // The D50 white point.
    return profile;
}

}  // namespace plumora
