#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/bitmap.h"

namespace plumora {

inline constexpr std::size_t maxPictureFileBytes = std::size_t{32} << 20;

/// The size in the header of a PNG or JPEG file. Nothing for other files, or for one too large to decode.
std::optional<PixelSize> peekPictureSize(std::string_view bytes);
/// Empty when the file is damaged or fails `peekPictureSize`.
Bitmap decodePicture(std::string_view bytes);
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace plumora
