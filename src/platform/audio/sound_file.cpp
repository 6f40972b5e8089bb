#include "platform/audio/sound_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>

#include <sndfile.h>

namespace plumora {
namespace {

// A header that claims more than this is damaged, and must not decide how much memory is taken.
constexpr sf_count_t maxFrames = 30'000'000;
constexpr std::size_t samplesPerRead = 4096;

struct OpenSound {
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file;
    SF_INFO info;

    Duration length() const { return std::max(Duration{1s} * info.frames / info.samplerate, Duration{1}); }
};

std::optional<OpenSound> open(const std::filesystem::path& path) {
    SF_INFO info{};
    OpenSound sound{{sf_open(path.c_str(), SFM_READ, &info), sf_close}, info};
    const bool playable = sound.file && info.channels <= 2 && info.frames > 0 && info.frames <= maxFrames;
    if (!playable) return std::nullopt;
    return sound;
}

}  // namespace

std::int16_t toSixteenBits(float sample) {
    if (std::isnan(sample)) return 0;
    return static_cast<std::int16_t>(std::clamp(sample * 32768.0F, -32768.0F, 32767.0F));
}

std::optional<Duration> readSoundLength(const std::filesystem::path& file) {
    const auto sound = open(file);
    if (!sound) return std::nullopt;
    return sound->length();
}

std::optional<DecodedSound> decodeSound(const std::filesystem::path& file) {
    const auto sound = open(file);
    if (!sound) return std::nullopt;

    DecodedSound decoded{sound->info.channels, sound->info.samplerate};
    decoded.samples.reserve(sound->info.frames * sound->info.channels);
    std::array<float, samplesPerRead> block{};
    for (sf_count_t count = 0; (count = sf_read_float(sound->file.get(), block.data(), block.size())) > 0;) {
        std::transform(block.begin(), block.begin() + count, std::back_inserter(decoded.samples),
                       toSixteenBits);
    }
    return decoded;
}

}  // namespace plumora
