#include "platform/audio/sound_output.h"

#include <algorithm>
#include <utility>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace plumora {
namespace {

// Stopping a source in mid-wave clicks, but OpenAL glides to a new gain over the next block it mixes. So a
// cut sound is turned down to 0, and stopped only when that block is sure to have been mixed.
constexpr Duration releaseTime = 200ms;

bool holds(std::span<const MixerChannel> channels, std::uint64_t playbackId) {
    return std::ranges::any_of(channels, [&](const MixerChannel& channel) {
        return channel.playback() && channel.playback()->id == playbackId;
    });
}

void startTogether(const std::vector<ALuint>& sources) {
    if (!sources.empty()) alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
}

void setGain(ALuint source, double gain) {
    alSourcef(source, AL_GAIN, static_cast<float>(gain));
}

}  // namespace

SoundOutput::SoundOutput(std::unique_ptr<SoundDevice> device, SoundLibrary& library)
    : device_(std::move(device)), library_(library) {}

void SoundOutput::load(std::span<const std::string> names) {
    library_.expect(names);
    loading_ = Loading::Awaited;
}

void SoundOutput::prepare(std::string_view name) {
    device_->select();  // The speakers may have only just opened.
    library_.buffer(name);
}

void SoundOutput::follow(std::span<const MixerChannel> channels, Duration now) {
    device_->select();
    // A tick after the first sound that is not a loop, which then need not wait for a thread to start.
    if (loading_ == Loading::Due) {
        decodingAhead_ = library_.decodeExpected();
        loading_ = Loading::None;
    }
    alDeferUpdatesSOFT();
    std::vector<ALuint> starting;
    for (const MixerChannel& channel : channels) {
        if (!channel.playback()) continue;
        Voice& voice = voices_[channel.playback()->id];
        if (voice.source == AL_NONE) {
            makeSource(*channel.playback(), voice);
            if (voice.source != AL_NONE) starting.push_back(voice.source);
        }
        setGain(voice.source, channel.volumeAt(now));
    }
    // A loop that starts now holds its lead-in, and is read further in the next tick.
    for (const auto& [id, voice] : voices_) {
        if (voice.stream && std::ranges::find(starting, voice.source) == starting.end())
            voice.stream->refill(voice.source);
    }
    releaseCutVoices(channels, now);
    startTogether(starting);
    alProcessUpdatesSOFT();
}

void SoundOutput::catchUp(std::span<const MixerChannel> channels, Duration now) {
    device_->select();
    for (const auto& [id, voice] : std::exchange(voices_, {})) alDeleteSources(1, &voice.source);
    follow(channels, now);
    for (const MixerChannel& channel : channels) {
        if (const auto& playback = channel.playback()) seek(voices_[playback->id], *playback, now);
    }
}

void SoundOutput::seek(const Voice& voice, const Playback& playback, Duration now) {
    if (playback.isOver(now)) {
        alSourceStop(voice.source);
    } else if (now > playback.start) {
        const Duration position = (now - playback.start) % playback.length;
        if (voice.stream) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, AL_NONE);  // Lets go of the queue.
            voice.stream->queueOn(voice.source, position);
            alSourcePlay(voice.source);
        } else {
            alSourcef(voice.source, AL_SEC_OFFSET, std::chrono::duration<float>(position).count());
        }
    }
}

/// Short sounds are decoded whole when they are first played, and loops as they play, after their lead-in.
void SoundOutput::makeSource(const Playback& playback, Voice& voice) {
    ALuint& source = voice.source;
    alGenSources(1, &source);
    if (playback.loops) {
        const std::filesystem::path& file = library_.file(playback.sound);
        const LeadIn* leadIn = library_.leadIn(playback.sound);
        voice.stream = leadIn ? SoundStream::after(*leadIn, file, true) : SoundStream::open(file, true);
    }
    if (voice.stream) {
        voice.stream->queueOn(source);
    } else {
        if (loading_ == Loading::Awaited) loading_ = Loading::Due;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(library_.buffer(playback.sound)));
        alSourcei(source, AL_LOOPING, playback.loops ? AL_TRUE : AL_FALSE);
    }
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The resamplers are listed from worst to best, and the default dulls and roughens a voice.
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

void SoundOutput::releaseCutVoices(std::span<const MixerChannel> channels, Duration now) {
    for (auto& [id, voice] : voices_) {
        if (voice.releasedAt || holds(channels, id)) continue;
        setGain(voice.source, 0);
        voice.releasedAt = now;
    }
    std::erase_if(voices_, [now](const auto& entry) {
        const Voice& voice = entry.second;
        const bool silent = voice.releasedAt && now >= *voice.releasedAt + releaseTime;
        if (silent) alDeleteSources(1, &voice.source);
        return silent;
    });
}

}  // namespace plumora
