#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string_view>

#include "platform/core/duration.h"
#include "platform/render/bitmap.h"

namespace plumora {

inline constexpr std::size_t maxPictureFileBytes = std::size_t{32} << 20;

/// Long enough for the largest picture that a slow machine can show, yet the decoding of a file from outside,
/// which may be built to take minutes, ends before anyone waits for it.
inline constexpr Duration outsidePictureTimeLimit = 3s;

/// The size in the header of a PNG or JPEG file. Nothing for other files, for one too large to decode, or
/// for a JPEG of far too many scans.
std::optional<PixelSize> peekPictureSize(std::string_view bytes);
/// Whether a PNG or JPEG file may be whole: it holds the mark of its end. A download that broke off does not.
bool hasEndMarker(std::string_view bytes);
/// One of the game's own pictures. Empty when the file is damaged or fails `peekPictureSize`.
Bitmap decodePicture(std::string_view bytes);
/// A picture from outside, which may be built to keep a decoder busy: empty also when it takes longer than
/// `timeLimit` or is stopped, and for a PNG whose compressed pixels inflate to more than its rows hold. So a
/// PNG takes no more time and memory than its pixels need.
Bitmap decodePicture(std::string_view bytes, Duration timeLimit, const std::stop_token& stop = {});
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace plumora
