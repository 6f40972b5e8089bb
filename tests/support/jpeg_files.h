#pragma once

#include <string>

#include "platform/render/bitmap.h"

namespace plumora {

/// A progressive JPEG of `size` in one colour, as a photo editor saves it for the web.
std::string progressiveJpeg(PixelSize size, Pixel colour);

/// The same picture, with its last scan repeated `times` more: each costs a decoder another pass over all
/// of it, yet adds only a few bytes.
std::string withLastScanRepeated(const std::string& jpeg, int times);

}  // namespace plumora
