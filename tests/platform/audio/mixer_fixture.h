#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/audio/mixer.h"
#include "support/temp_folder.h"

namespace plumora {

using Samples = std::vector<float>;

constexpr std::size_t framesIn(Duration time) {
    return time * Mixer::loopbackRate / 1s;
}

/// A sine wave. A negative amplitude gives the wave that cancels it.
inline Samples tone(double hertz, double amplitude, Duration length) {
    Samples samples(framesIn(length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2 * std::numbers::pi * hertz * i / Mixer::loopbackRate);
    }
    return samples;
}

/// Writes interleaved samples as an MP3 file if the name ends in ".mp3", else as a 16-bit WAV file.
inline void writeSoundFile(const std::filesystem::path& path, const Samples& samples,
                           int framesPerSecond = Mixer::loopbackRate, int channels = 1) {
    const int format = path.extension() == ".mp3" ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                                  : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SF_INFO info{.samplerate = framesPerSecond, .channels = channels, .format = format};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
}

/// A mixer over a resource folder that the test fills with sounds.
class MixerFixture : public testing::Test {
protected:
    void writeSound(const std::string& name, const Samples& samples) const {
        writeSoundFile(folder.path() / name, samples);
    }

    void wait(Duration span) { timeline.advanceTo(timeline.now() + span); }

    TempFolder folder;
    Files files{folder.path(), folder.path()};
    Timeline timeline;
    Journal journal;
    Mixer mixer{Mixer::Output::Loopback, files, timeline, journal};
};

}  // namespace plumora
