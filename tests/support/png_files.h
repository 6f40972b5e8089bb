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

}  // namespace plumora
