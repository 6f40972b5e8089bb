#pragma once

#include <memory>
#include <vector>

#include <AL/alc.h>

namespace plumora {

/// An OpenAL device with its context. It mixes through a limiter, so loud moments are turned down, not
/// clipped.
class SoundDevice {
public:
    /// Null when there are no speakers.
    static std::unique_ptr<SoundDevice> openSpeakers();
    /// A device that mixes only when `render` asks it to.
    static std::unique_ptr<SoundDevice> openLoopback(int framesPerSecond);

    SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    /// Also frees the context's sources and the device's buffers.
    ~SoundDevice();

    /// OpenAL's calls go to one context at a time, for all threads. This makes it ours.
    void select() const;
    void setPaused(bool paused) const;
    /// Mixes the next frames of a loopback device, and adds them to `samples` in mono.
    void render(int frames, std::vector<float>& samples) const;

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

}  // namespace plumora
