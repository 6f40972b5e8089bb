#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <AL/al.h>
#include <AL/alext.h>

#include "platform/audio/mixer_channel.h"
#include "platform/audio/mixer_fixture.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/sound_library.h"
#include "platform/audio/sound_output.h"

namespace plumora {
namespace {

/// The game's sounds are made at these: the music and the effects at 32 kHz, two of the tunes in stereo, and
/// the voice in mono at 24 kHz.
struct Format {
    const char* name;
    int framesPerSecond;
    int channels;
};

constexpr Format mono{"Mono", 32000, 1};
constexpr Format stereo{"Stereo", 32000, 2};
constexpr Format voice{"Mono24kHz", 24000, 1};

std::ostream& operator<<(std::ostream& out, const Format& format) {
    return out << format.name;
}

/// The speakers are fed at the music's rate.
constexpr int outputRate = 32000;
/// Longer than the library decodes whole ahead, so that it decodes a lead-in; and no whole number of the
/// stream's buffers, so that the loop comes round in the middle of one.
constexpr Duration loopLength = 5250ms;
/// Samples closer than this are the same, and a level below it is silence: a frame too many or too few moves
/// the sweep by a hundred times as much.
constexpr float closeEnough = 1e-4F;

constexpr std::size_t outputFrames(Duration time) {
    return time * outputRate / 1s;
}

/// A sweep from 150 to 750 Hz, which is nowhere the same twice, so that a frame skipped or played twice
/// anywhere changes what follows. In stereo the right side holds a tone of its own.
Samples sweep(const Format& format) {
    const double seconds = std::chrono::duration<double>(loopLength).count();
    Samples samples;
    for (std::int64_t frame = 0; frame < loopLength * format.framesPerSecond / 1s; ++frame) {
        const double time = static_cast<double>(frame) / format.framesPerSecond;
        const double phase = 2 * std::numbers::pi * (150 * time + 300 * time * time / seconds);
        samples.push_back(static_cast<float>(0.4 * std::sin(phase)));
        if (format.channels == 2)
            samples.push_back(static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 1100 * time)));
    }
    return samples;
}

/// The first sample from `from` on that differs from `expected` from `expectedFrom` on; the size of `heard`
/// if there is none.
std::size_t firstDifference(const Samples& heard, std::size_t from, const Samples& expected,
                            std::size_t expectedFrom) {
    for (std::size_t i = from; i < heard.size(); ++i) {
        if (expectedFrom + i - from >= expected.size() ||
            std::abs(heard[i] - expected[expectedFrom + i - from]) > closeEnough)
            return i;
    }
    return heard.size();
}

/// A loop as the speakers play it: on a channel of the output, from the lead-in that the library has
/// decoded ahead, and refilled once a tick. It is heard through a loopback device at the speakers' rate.
class StreamedLoop : public testing::Test {
protected:
    void start(const Format& format) {
        writeSoundFile(folder.path() / name, sweep(format), format.framesPerSecond, format.channels);
        auto device = SoundDevice::openLoopback(outputRate);
        ASSERT_NE(device, nullptr);
        device->select();
        output.emplace(std::move(device), library);
        library.expect(std::vector<std::string>{name});
        library.decodeExpected().get();
        ASSERT_NE(library.leadIn(name), nullptr);
        const auto length = library.length(name);
        ASSERT_TRUE(length);
        channels[1].play({1, name, Duration{}, *length, true});
    }

    /// Lets `span` pass tick by tick. In a stall the speakers play on, but nothing is refilled.
    void run(Duration span, bool refilled = true) {
        for (const std::int64_t end = tick + span / tickLength; tick < end; ++tick) {
            if (refilled) output->follow(channels, tick * tickLength);
            const std::size_t frames =
                outputFrames((tick + 1) * tickLength) - outputFrames(tick * tickLength);
            output->device().render(static_cast<int>(frames), heard);
        }
    }

    /// The file decoded whole into one buffer that loops by itself, played as the output plays a sound, on a
    /// device of its own.
    Samples wholeFile(Duration span) const {
        const auto device = SoundDevice::openLoopback(outputRate);
        device->select();
        const auto whole = decodeSound(folder.path() / name);
        ALuint buffer = AL_NONE;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, whole->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     whole->samples.data(), static_cast<ALsizei>(std::span{whole->samples}.size_bytes()),
                     whole->framesPerSecond);
        ALuint source = AL_NONE;
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
        alSourcePlay(source);
        Samples samples;
        device->render(static_cast<int>(outputFrames(span)), samples);
        output->device().select();
        return samples;
    }

    static constexpr const char* name = "loop.mp3";
    TempFolder folder;
    Files files{folder.path(), folder.path()};
    SoundLibrary library{files};
    std::optional<SoundOutput> output;
    std::array<MixerChannel, 2> channels;
    std::int64_t tick = 0;
    Samples heard;
};

class LeadIns : public StreamedLoop, public testing::WithParamInterface<Format> {};

/// From the library's lead-in into the file, and round the loop again, a loop sounds as the whole file does,
/// to the sample.
TEST_P(LeadIns, ALoopSoundsAsItsWholeFileFromItsLeadInIntoTheFileAndRoundAgain) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    constexpr Duration span = 6s;  // Most of a second into the second time round.
    const Samples whole = wholeFile(span);
    run(span);

    ASSERT_GT(std::ranges::max(whole), 0.2F);
    EXPECT_EQ(firstDifference(heard, 0, whole, 0), heard.size()) << "frames of " << outputRate << " a second";
}

INSTANTIATE_TEST_SUITE_P(Formats, LeadIns, testing::Values(mono, stereo, voice),
                         [](const auto& info) { return std::string{info.param.name}; });

/// When the game stalls: as the loop starts, with nothing queued but its lead-in, or once its queue is full.
struct Moment {
    const char* name;
    Duration played;
};

std::ostream& operator<<(std::ostream& out, const Moment& moment) {
    return out << moment.name;
}

class Stalls : public StreamedLoop, public testing::WithParamInterface<std::tuple<Format, Moment>> {};

/// A stall longer than the queue lasts lets the loop run dry. It comes back by itself at the first refill,
/// from where it stopped. The music's rate needs no resampling, so the loop stops and starts on a sample.
TEST_P(Stalls, ALoopThatRanDryComesBackAtTheFirstRefillFromWhereItStopped) {
    const auto& [format, moment] = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(format));
    constexpr Duration stall = 2s;  // The queue lasts about a second.
    constexpr Duration after = 1500ms;
    const Samples whole = wholeFile(moment.played + stall + after);
    run(moment.played);
    const std::size_t stallStart = heard.size();
    run(stall, false);
    const std::size_t stallEnd = heard.size();
    run(after);

    const std::size_t dry = firstDifference(heard, 0, whole, 0);
    const auto back = std::ranges::find_if(heard.begin() + static_cast<std::ptrdiff_t>(dry), heard.end(),
                                           [](float sample) { return std::abs(sample) > closeEnough; });
    const auto backAt = static_cast<std::size_t>(back - heard.begin());
    EXPECT_GT(dry, stallStart + outputFrames(100ms)) << "it plays on into the stall";
    EXPECT_LT(dry, stallEnd - outputFrames(500ms)) << "it runs dry in the stall";
    EXPECT_GE(backAt, stallEnd);
    EXPECT_LT(backAt, stallEnd + outputFrames(tickLength)) << "it is back within a tick of the refill";
    EXPECT_EQ(firstDifference(heard, backAt, whole, dry), heard.size()) << "from where it stopped";
}

INSTANTIATE_TEST_SUITE_P(Music, Stalls,
                         testing::Combine(testing::Values(mono, stereo),
                                          testing::Values(Moment{"AsItStarts", tickLength},
                                                          Moment{"WithItsQueueFull", 1s})),
                         [](const auto& info) {
                             return std::string{std::get<Format>(info.param).name} +
                                    std::get<Moment>(info.param).name;
                         });

}  // namespace
}  // namespace plumora
