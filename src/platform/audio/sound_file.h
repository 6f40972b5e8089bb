#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/duration.h"

namespace plumora {

struct DecodedSound {
    int channels = 1;
    int framesPerSecond = 0;
    std::vector<std::int16_t> samples;  ///< Interleaved.
};

/// Reads no more than the header. Nothing unless the file is a mono or stereo sound.
std::optional<Duration> readSoundLength(const std::filesystem::path& file);

/// A decoded MP3 can overshoot full scale, which must not wrap around.
std::int16_t toSixteenBits(float sample);

/// A file that breaks off gives the samples up to there; no more than `mostFrames` are decoded. May be called
/// from several threads at once.
std::optional<DecodedSound> decodeSound(const std::filesystem::path& file,
                                        std::int64_t mostFrames = std::numeric_limits<std::int64_t>::max());

}  // namespace plumora
