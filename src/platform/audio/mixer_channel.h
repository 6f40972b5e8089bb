#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/duration.h"

namespace plumora {

/// One playing of a sound.
struct Playback {
    std::uint64_t id = 0;  ///< Tells it from an earlier playing of the same sound.
    std::string sound;
    Duration start{};
    Duration length{};
    bool loops = false;

    bool isOver(Duration now) const { return !loops && now >= start + length; }
};

/// What a channel plays and how loud, as a function of the game's clock. It needs no timers and no device.
class MixerChannel {
public:
    void play(Playback playback) { playback_ = std::move(playback); }
    void stop() { playback_.reset(); }
    bool isPlaying(Duration now) const { return playback_ && !playback_->isOver(now); }
    /// The last sound started, unless it was stopped. It may be over.
    const std::optional<Playback>& playback() const { return playback_; }

    /// Moves the volume evenly from where it is now, in place of any earlier fade.
    void fade(double volume, Duration now, Duration time);
    double volumeAt(Duration now) const;

private:
    std::optional<Playback> playback_;
    double fromVolume_ = 1;
    double toVolume_ = 1;
    Duration fadeStart_{};
    Duration fadeEnd_{};
};

}  // namespace plumora
