/*
 * Keeps what plays on each channel as records against the timeline, and lets an output follow
 * them. Playing, stopping and fading change only these records; commit brings the speakers in line
 * with them, so it has to come after such changes for them to be heard. render does the same for a
 * loopback device, step by step, and returns the samples. Either output may be lacking: the
 * sound's length still decides what counts as playing and when a one-shot completes.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/audio/mixer_channel.h"
#include "platform/audio/sound_library.h"
#include "platform/audio/sound_output.h"

namespace plumora {
namespace {

constexpr int oneShotChannel = 0;

// Leaves out 0, so that no numbered call can reach the one-shot player's channel.
constexpr bool isChannel(int number) {
    return number >= 1 && number <= Mixer::channelCount;
}

constexpr int loopbackFrames(Duration span) {
    return static_cast<int>(span * Mixer::loopbackRate / 1s);
}

}  // namespace

struct Mixer::State {
    Output output;
    const Timeline& timeline;
    Journal& journal;
    SoundLibrary library;

    std::array<MixerChannel, channelCount + 1> channels;  ///< By number, after the one-shot player's.
    // Goes up with each start, so the same sound begun twice on one channel still makes two
    // playbacks.
    std::uint64_t playbackCount = 0;
    Task oneShotCompletion;
    bool paused = false;

    bool deviceTried = false;
    std::optional<SoundOutput> opened;
    std::vector<std::string> prepared;  ///< Decoded as the speakers open, or at once if they are.
    std::optional<Duration> renderedUntil;

    /// Gives the sound's length, which is 0 when it cannot be played.
    Duration start(std::string_view file, int channel, Repeat repeat) {
        const std::string sound{file};
        const auto length = library.length(sound);
        if (!length) {
            // The old sound ends even though no new one takes its place.
            channels[channel].stop();
            journal.emit({JournalEntry::Kind::Missing, sound});
            return {};
        }
        channels[channel].play({++playbackCount, sound, timeline.now(), *length, repeat == Repeat::Forever});
        journal.emit({JournalEntry::Kind::Play, sound, channel});
        return *length;
    }

    /// Null unless the mixer has that kind of output. It is opened when first needed: the first frame does
    /// not wait for the speakers, and most headless runs never listen.
    SoundOutput* open(Output kind) {
        if (kind != output) return nullptr;
        // A device that failed to open is not tried again; later calls get null.
        if (!std::exchange(deviceTried, true)) {
            auto device = kind == Output::Device ? SoundDevice::openSpeakers()
                                                 : SoundDevice::openLoopback(loopbackRate);
            if (device) opened.emplace(std::move(device), library);
            if (opened && kind == Output::Device) {
                for (const std::string& name : prepared) opened->prepare(name);
            }
        }
        return opened ? &*opened : nullptr;
    }
};

Mixer::Mixer(Output output, const Files& files, Timeline& timeline, Journal& journal)
    : state_(new State{output, timeline, journal, SoundLibrary{files}}) {}

Mixer::~Mixer() {
    // A pending completion sits in its caller's scope, not in the mixer, so it has to be cancelled
    // here.
    stopOneShot();
}

void Mixer::load(std::span<const std::string> files) {
    // Without speakers a sound is no more than its length, and that is read in no time when it is played.
    if (auto* speakers = state_->open(Output::Device)) speakers->load(files);
}

void Mixer::prepare(std::string_view file) {
    state_->library.length(file);
    state_->prepared.emplace_back(file);
    // open goes through `prepared` only once, so a name that comes later has to be passed on
    // directly.
    if (state_->opened && state_->output == Output::Device) state_->opened->prepare(file);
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
    // This cancels the earlier completion too, so an interrupted sound never reports its end.
    stopOneShot();
    const Duration length = state_->start(file, oneShotChannel, Repeat::Once);
    // A sound that cannot be played has length 0, so its completion is still scheduled, with no
    // delay.
    if (onComplete) state_->oneShotCompletion = owner.after(length, std::move(onComplete));
}

void Mixer::stopOneShot() {
    state_->channels[oneShotChannel].stop();
    state_->oneShotCompletion.cancel();
}

void Mixer::commit() {
    if (auto* speakers = state_->open(Output::Device))
        speakers->follow(state_->channels, state_->timeline.now());
}

void Mixer::setPaused(bool paused) {
    state_->paused = paused;
    if (auto* speakers = state_->open(Output::Device)) speakers->device().setPaused(paused);
}

std::vector<Mixer::Playing> Mixer::playing() const {
    std::vector<Playing> playing;
    // Starts at 1, so the one-shot sound is not listed.
    for (int number = 1; number <= channelCount; ++number) {
        if (!isPlaying(number)) continue;
        const MixerChannel& channel = state_->channels[number];
        playing.push_back({number, channel.playback()->sound, channel.volumeAt(state_->timeline.now())});
    }
    return playing;
}

std::vector<float> Mixer::render(Duration span) {
    // Paused time gives silence and leaves `renderedUntil` as it was.
    SoundOutput* loopback = state_->paused ? nullptr : state_->open(Output::Loopback);
    if (!loopback) return std::vector<float>(loopbackFrames(span));

    SoundOutput& output = *loopback;
    const Duration now = state_->timeline.now();
    // After a render of 100 ms at time 0, one at 100 ms simply goes on, while one at 150 ms must
    // first bring the output up to date.
    if (!state_->renderedUntil || *state_->renderedUntil < now) output.catchUp(state_->channels, now);
    state_->renderedUntil = now + span;

    // Tick by tick, as the speakers are fed.
    std::vector<float> samples;
    for (Duration done{}; done < span; done += tickLength) {
        output.follow(state_->channels, now + done);
        // The last step may be shorter: a span of 2.5 ticks is rendered as 1, 1 and 0.5.
        output.device().render(loopbackFrames(std::min(tickLength, span - done)), samples);
    }
    return samples;
}

}  // namespace plumora
