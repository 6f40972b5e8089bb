#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <AL/al.h>

#include "platform/audio/mixer_channel.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/sound_library.h"

namespace plumora {

/// Makes a device sound like the channels, with one OpenAL source for each playback. Nothing flows back.
class SoundOutput {
public:
    SoundOutput(std::unique_ptr<SoundDevice> device, SoundLibrary& library);

    const SoundDevice& device() const { return *device_; }
    void load(std::span<const std::string> names);

    /// Starts the new playbacks from their beginning, lets go of those that were cut, and sets the volumes.
    void follow(std::span<const MixerChannel> channels, Duration now);
    /// For an output that has not followed for a while: joins each playback where it is by now.
    void catchUp(std::span<const MixerChannel> channels, Duration now);

private:
    struct Voice {
        ALuint source = AL_NONE;
        std::optional<Duration> releasedAt;
    };

    ALuint makeSource(const Playback& playback);
    void releaseCutVoices(std::span<const MixerChannel> channels, Duration now);

    std::unique_ptr<SoundDevice> device_;
    SoundLibrary& library_;
    std::map<std::uint64_t, Voice> voices_;  ///< By playback.
    std::future<void> loading_;  ///< After the device, so that the loading ends before that closes.
};

}  // namespace plumora
