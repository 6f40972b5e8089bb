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

std::optional<DecodedSound> decodeSound(const std::filesystem::path& file, std::int64_t mostFrames) {
    const auto sound = open(file);
    if (!sound) return std::nullopt;

    const int channels = sound->info.channels;
    DecodedSound decoded{channels, sound->info.samplerate};
    // The header may count a little less than there is, so a whole sound is read to its end.
    const sf_count_t wanted = mostFrames;
    decoded.samples.reserve(std::min<sf_count_t>(sound->info.frames, wanted) * channels);
    // By whole frames: a file may end in half a frame, and the device refuses every sound that does.
    std::array<float, samplesPerRead> block{};
    const sf_count_t framesPerRead = block.size() / channels;
    for (sf_count_t done = 0, frames = 0;
         done < wanted && (frames = sf_readf_float(sound->file.get(), block.data(),
                                                   std::min(framesPerRead, wanted - done))) > 0;
         done += frames) {
        std::transform(block.begin(), block.begin() + frames * channels, std::back_inserter(decoded.samples),
                       toSixteenBits);
    }
    return decoded;
}

}  // namespace plumora
