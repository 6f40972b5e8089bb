#include "platform/audio/sound_device.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

namespace plumora {
namespace {

/// While OpenAL looks for a device, each sound system that has none complains on standard error, and they
/// share no switch for that. Having no speakers is not an error here.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
};

/// The music and the effects are made at this rate, so the speakers are fed at it too: the sounds that play
/// the longest are then mixed without being resampled, which is most of the mixer's work.
constexpr ALCint speakersRate = 32000;

std::unique_ptr<SoundDevice> withContext(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // Nothing in the game has a place in space, so headphones get the plain mix too. Nor does it use effects:
    // without sends to them, each of the 256 voices that OpenAL keeps ready takes 3 KiB less.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE,
                                         ALC_MAX_AUXILIARY_SENDS, 0, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
        return std::make_unique<SoundDevice>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::openSpeakers() {
    const MutedStandardError muted;
    return withContext(alcOpenDevice(nullptr), {ALC_FREQUENCY, speakersRate});
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback(int framesPerSecond) {
    const MutedStandardError muted;
    return withContext(alcLoopbackOpenDeviceSOFT(nullptr),
                       {ALC_FREQUENCY, framesPerSecond, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

SoundDevice::~SoundDevice() {
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void SoundDevice::select() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void SoundDevice::setPaused(bool paused) const {
    if (paused) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

void SoundDevice::render(int frames, std::vector<float>& samples) const {
    std::vector<std::array<float, 2>> stereo(frames);
    alcRenderSamplesSOFT(device_, stereo.data(), frames);
    for (const auto& [left, right] : stereo) samples.push_back((left + right) / 2);
}

}  // namespace plumora
