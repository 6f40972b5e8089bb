#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <AL/al.h>

#include "platform/audio/mixer_channel.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/sound_library.h"
#include "platform/audio/sound_stream.h"

namespace plumora {

/// Makes a device sound like the channels, with one OpenAL source for each playback. Nothing flows back.
class SoundOutput {
public:
    SoundOutput(std::unique_ptr<SoundDevice> device, SoundLibrary& library);

    const SoundDevice& device() const { return *device_; }
    /// Decodes the sounds ahead once the first that is not a loop has been played.
    void load(std::span<const std::string> names);
    /// Decodes a short sound now.
    void prepare(std::string_view name);

    /// Starts the new playbacks from their beginning, lets go of those that were cut, and sets the volumes.
    void follow(std::span<const MixerChannel> channels, Duration now);
    /// For an output that has not followed for a while: joins each playback where it is by now.
    void catchUp(std::span<const MixerChannel> channels, Duration now);

private:
    struct Voice {
        ALuint source = AL_NONE;
        std::unique_ptr<SoundStream> stream;  ///< For a loop, which is decoded as it plays.
        std::optional<Duration> releasedAt;
    };

    void makeSource(const Playback& playback, Voice& voice);
    static void seek(const Voice& voice, const Playback& playback, Duration now);
    void releaseCutVoices(std::span<const MixerChannel> channels, Duration now);

    std::unique_ptr<SoundDevice> device_;
    SoundLibrary& library_;
    std::map<std::uint64_t, Voice> voices_;  ///< By playback.
    /// Named sounds wait for the first sound that is not a loop, and are decoded from the tick after it.
    enum class Loading { None, Awaited, Due };
    Loading loading_ = Loading::None;
    std::future<void> decodingAhead_;  ///< After the device, so that the decoding ends before that closes.
};

}  // namespace plumora
