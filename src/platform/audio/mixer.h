#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/duration.h"
#include "platform/core/journal.h"
#include "platform/system/files.h"
#include "platform/time/scope.h"

namespace plumora {

enum class Repeat { Once, Forever };

/// Plays the sounds of the resource folder on channels numbered from 1. A channel keeps its volume between
/// sounds. Which channels play, and how loud, follows from the game's clock alone, so the game behaves the
/// same with any sound device or with none.
class Mixer {
public:
    static constexpr int channelCount = 40;

    enum class Output {
        Device,    ///< The speakers; silence when there are none.
        Loopback,  ///< Nowhere, but `render` gives the samples.
    };

    struct Playing {
        int channel = 0;
        std::string sound;
        double volume = 1;
    };

    Mixer(Output output, const Files& files, Timeline& timeline, Journal& journal);
    ~Mixer();

    /// Names the sounds to be decoded in the background, so that playing them later never waits for a file.
    /// That starts with the first sound that is not a loop: loops, which are music, are decoded as they play,
    /// and while only music plays, the other sounds take no memory.
    void load(std::span<const std::string> files);
    /// Decodes a short sound as soon as the speakers are open, so that even its first playing waits for
    /// nothing: the click of a tap. Not before: opening them would hold up the first frame.
    void prepare(std::string_view file);

    /// Replaces whatever plays on the channel. A missing or damaged sound leaves it silent.
    void play(std::string_view file, int channel, Repeat repeat = Repeat::Once);
    void stop(int channel);
    bool isPlaying(int channel) const;
    /// Ends any fade of the channel.
    void setVolume(int channel, double volume);
    /// A fade to 0 leaves the channel playing.
    void fade(int channel, double volume, Duration time);

    /// Plays a sound apart from the channels, in place of the previous one-shot.
    void playOneShot(Scope& owner, std::string_view file, Callback onComplete);
    void stopOneShot();

    // For the hosts.

    /// Hands the changes since the last call to the output, all on the same sample.
    void commit();
    void setPaused(bool paused);
    std::vector<Playing> playing() const;
    /// Mixes the next `span` of a loopback output, as mono samples at `loopbackRate`. It does not move the
    /// clock: let the same span pass afterwards, and the next call goes on from the very next sample.
    std::vector<float> render(Duration span);
    static constexpr int loopbackRate = 48000;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace plumora
