#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/audio/channel.h"
#include "platform/audio/sound_library.h"
#include "platform/audio/sound_output.h"

namespace plumora {
namespace {

constexpr int oneShotChannel = 0;

constexpr bool isChannel(int number) {
    return number >= 1 && number <= Mixer::channelCount;
}

constexpr int loopbackFrames(Duration span) {
    return static_cast<int>(span * Mixer::loopbackRate / 1s);
}

}  // namespace

struct Mixer::State {
    const Timeline& timeline;
    Journal& journal;
    SoundLibrary library;

    std::array<Channel, channelCount + 1> channels;  ///< By number, after the one-shot player's.
    std::uint64_t playbackCount = 0;
    Task oneShotCompletion;
    bool paused = false;

    std::optional<SoundOutput> speakers;
    bool mayRender = false;
    std::optional<SoundOutput> loopback;  ///< Opened by the first `render`: most headless runs never listen.
    std::optional<Duration> renderedUntil;

    /// Gives the sound's length, which is 0 when it cannot be played.
    Duration start(std::string_view file, int channel, Repeat repeat) {
        const std::string sound{file};
        const auto length = library.length(sound);
        if (!length) {
            channels[channel].stop();
            journal.emit({JournalEntry::Kind::Missing, sound});
            return {};
        }
        channels[channel].play({++playbackCount, sound, timeline.now(), *length, repeat == Repeat::Forever});
        journal.emit({JournalEntry::Kind::Play, sound, channel});
        return *length;
    }

    bool openLoopback() {
        if (mayRender && !loopback) {
            if (auto device = SoundDevice::openLoopback(loopbackRate))
                loopback.emplace(std::move(device), library);
        }
        return loopback.has_value();
    }
};

Mixer::Mixer(Output output, const Files& files, Timeline& timeline, Journal& journal)
    : state_(new State{timeline, journal, SoundLibrary{files}}) {
    if (output == Output::Loopback) {
        state_->mayRender = true;
    } else if (auto device = SoundDevice::openSpeakers()) {
        state_->speakers.emplace(std::move(device), state_->library);
    }
}

Mixer::~Mixer() {
    stopOneShot();
}

void Mixer::load(std::span<const std::string> files) {
    // Without speakers a sound is no more than its length, and that is read in no time when it is played.
    if (state_->speakers) state_->speakers->load(files);
}

void Mixer::play(std::string_view file, int channel, Repeat repeat) {
    if (isChannel(channel)) state_->start(file, channel, repeat);
}

void Mixer::stop(int channel) {
    if (isChannel(channel)) state_->channels[channel].stop();
}

bool Mixer::isPlaying(int channel) const {
    return isChannel(channel) && state_->channels[channel].isPlaying(state_->timeline.now());
}

void Mixer::setVolume(int channel, double volume) {
    fade(channel, volume, Duration{});
}

void Mixer::fade(int channel, double volume, Duration time) {
    if (isChannel(channel)) state_->channels[channel].fade(volume, state_->timeline.now(), time);
}

void Mixer::playOneShot(Scope& owner, std::string_view file, Callback onComplete) {
    stopOneShot();
    const Duration length = state_->start(file, oneShotChannel, Repeat::Once);
    if (onComplete) state_->oneShotCompletion = owner.after(length, std::move(onComplete));
}

void Mixer::stopOneShot() {
    state_->channels[oneShotChannel].stop();
    state_->oneShotCompletion.cancel();
}

void Mixer::commit() {
    if (state_->speakers) state_->speakers->follow(state_->channels, state_->timeline.now());
}

void Mixer::setPaused(bool paused) {
    state_->paused = paused;
    if (state_->speakers) state_->speakers->device().setPaused(paused);
}

std::vector<Mixer::Playing> Mixer::playing() const {
    std::vector<Playing> playing;
    for (int number = 1; number <= channelCount; ++number) {
        if (!isPlaying(number)) continue;
        const Channel& channel = state_->channels[number];
        playing.push_back({number, channel.playback()->sound, channel.volumeAt(state_->timeline.now())});
    }
    return playing;
}

std::vector<float> Mixer::render(Duration span) {
    if (state_->paused || !state_->openLoopback()) return std::vector<float>(loopbackFrames(span));

    SoundOutput& output = *state_->loopback;
    const Duration now = state_->timeline.now();
    if (!state_->renderedUntil || *state_->renderedUntil < now) output.catchUp(state_->channels, now);
    state_->renderedUntil = now + span;

    // Tick by tick, as the speakers are fed.
    std::vector<float> samples;
    for (Duration done{}; done < span; done += tickLength) {
        output.follow(state_->channels, now + done);
        output.device().render(loopbackFrames(std::min(tickLength, span - done)), samples);
    }
    return samples;
}

}  // namespace plumora
