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

void seek(ALuint source, const Playback& playback, Duration now) {
    if (playback.isOver(now)) {
        alSourceStop(source);
    } else if (now > playback.start) {
        const std::chrono::duration<float> position = (now - playback.start) % playback.length;
        alSourcef(source, AL_SEC_OFFSET, position.count());
    }
}

}  // namespace

SoundOutput::SoundOutput(std::unique_ptr<SoundDevice> device, SoundLibrary& library)
    : device_(std::move(device)), library_(library) {}

void SoundOutput::load(std::span<const std::string> names) {
    device_->select();
    loading_ = library_.decodeAhead(names);
}

void SoundOutput::follow(std::span<const MixerChannel> channels, Duration now) {
    device_->select();
    alDeferUpdatesSOFT();
    std::vector<ALuint> starting;
    for (const MixerChannel& channel : channels) {
        if (!channel.playback()) continue;
        Voice& voice = voices_[channel.playback()->id];
        if (voice.source == AL_NONE) {
            voice.source = makeSource(*channel.playback());
            if (voice.source != AL_NONE) starting.push_back(voice.source);
        }
        setGain(voice.source, channel.volumeAt(now));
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
        if (const auto& playback = channel.playback()) seek(voices_[playback->id].source, *playback, now);
    }
}

ALuint SoundOutput::makeSource(const Playback& playback) {
    ALuint source = AL_NONE;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(library_.buffer(playback.sound)));
    alSourcei(source, AL_LOOPING, playback.loops ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The resamplers are listed from worst to best, and the default dulls and roughens a voice.
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    return source;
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
