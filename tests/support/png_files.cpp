#include "support/png_files.h"

#include <algorithm>
#include <cstdint>

#include <zlib.h>

namespace plumora {
namespace {

using namespace std::string_literals;

constexpr int side = 16;

std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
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
    file += pngChunk("IHDR", bigEndian(side) + bigEndian(side) + bitDepth + rgba + "\0\0\0"s);
    for (const std::string& chunk : chunks) file += chunk;
    return file + pngChunk("IDAT", deflated(rows)) + pngChunk("IEND", "");
}

std::string deflated(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

std::string colourProfile(std::size_t bytes) {
    constexpr std::size_t headerBytes = 132;  // With the count of tags, none.
    std::string profile(std::max(bytes, headerBytes), '\0');
    const auto put = [&](std::size_t at, const std::string& field) {
        profile.replace(at, field.size(), field);
    };
    put(0, bigEndian(static_cast<std::uint32_t>(profile.size())));
    put(8, bigEndian(0x02100000));  // Version 2.1.
    put(12, "mntrRGB XYZ ");
    put(36, "acsp");
    put(68, bigEndian(0xf6d6) + bigEndian(0x10000) + bigEndian(0xd32d));  // The D50 white point.
    return profile;
}

}  // namespace plumora
