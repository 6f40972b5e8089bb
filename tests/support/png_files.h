#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"

namespace plumora {

/// One chunk of a PNG file, with its checksum.
std::string pngChunk(std::string_view type, std::string_view data);

/// A 16x16 PNG file in one colour, with `chunks` between its header and its pixels, where encoders put texts
/// and colour profiles.
std::string pngWith(Pixel colour, const std::vector<std::string>& chunks = {});

/// Compressed as the pixels, texts and colour profiles of a PNG file are.
std::string deflated(std::string_view bytes);

/// A colour profile of `bytes` that a decoder accepts as far as it reads.
std::string colourProfile(std::size_t bytes);

/// How a PNG file lays out its pixels.
struct PngLayout {
    PixelSize size;
    int bitDepth;
    int colourType;  ///< One of libpng's `PNG_COLOR_TYPE_...`; a palette has an entry for every index.
    bool interlaced;
};

/// A picture of pixels at random in `layout`, as libpng's own encoder writes it.
std::string pngOf(const PngLayout& layout, int compressionLevel = 6);

/// The same file, with `extra` after its rows, compressed in the same stream: no encoder writes that.
std::string withPixelsFollowedBy(const std::string& png, std::string_view extra);

}  // namespace plumora
