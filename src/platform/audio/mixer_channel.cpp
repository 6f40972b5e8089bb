/*
 * Works out a channel's volume on request from the ends of its last fade.
 */
#include "platform/audio/mixer_channel.h"

#include <algorithm>
#include <cmath>

namespace plumora {

void MixerChannel::fade(double volume, Duration now, Duration time) {
    fromVolume_ = volumeAt(now);
    toVolume_ = std::clamp(volume, 0.0, 1.0);
    fadeStart_ = now;
    fadeEnd_ = now + time;
}

double MixerChannel::volumeAt(Duration now) const {
    // Also catches a fade without length, which would divide by zero below.
    if (now >= fadeEnd_) return toVolume_;
    const double progress = inMilliseconds(now - fadeStart_) / inMilliseconds(fadeEnd_ - fadeStart_);
    return std::lerp(fromVolume_, toVolume_, progress);
}

}  // namespace plumora
