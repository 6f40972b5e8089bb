#include "platform/audio/sound_stream.h"

#include <algorithm>
#include <chrono>
#include <span>

#include <sndfile.h>

#include "platform/audio/sound_file.h"

namespace plumora {
namespace {

// Each buffer holds about an eighth of a second, so that the game may stall for most of a second before the
// music runs dry, while little is decoded at a time.
constexpr sf_count_t framesPerBuffer = 4096;

}  // namespace

struct SoundStream::File {
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, sf_close};
    SF_INFO info{};
};

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& path, bool loops) {
    auto file = std::make_unique<File>();
    file->handle.reset(sf_open(path.c_str(), SFM_READ, &file->info));
    const SF_INFO& info = file->info;
    if (!file->handle || info.channels < 1 || info.channels > 2 || info.frames <= 0) return nullptr;
    return std::unique_ptr<SoundStream>{new SoundStream{std::move(file), loops}};
}

SoundStream::SoundStream(std::unique_ptr<File> file, bool loops)
    : file_(std::move(file)),
      loops_(loops),
      block_(static_cast<std::size_t>(framesPerBuffer * file_->info.channels)) {
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

SoundStream::~SoundStream() {
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void SoundStream::queueOn(ALuint source, Duration offset) {
    const SF_INFO& info = file_->info;
    const auto frame =
        static_cast<sf_count_t>(std::chrono::duration<double>(offset).count() * info.samplerate);
    sf_seek(file_->handle.get(), loops_ ? frame % info.frames : std::min(frame, info.frames), SEEK_SET);
    ended_ = false;
    idle_.assign(buffers_.begin(), buffers_.end());
    queueOne(source);  // The rest follow tick by tick, so that no tick decodes much.
}

void SoundStream::refill(ALuint source) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(source, 1, &buffer);
        idle_.push_back(buffer);
    }
    queueOne(source);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);  // It ran dry while the game stalled.
}

void SoundStream::queueOne(ALuint source) {
    if (idle_.empty() || !fill(idle_.back())) return;
    alSourceQueueBuffers(source, 1, &idle_.back());
    idle_.pop_back();
}

bool SoundStream::fill(ALuint buffer) {
    SNDFILE* const handle = file_->handle.get();
    const int channels = file_->info.channels;
    sf_count_t frames = 0;
    bool rewound = false;
    while (frames < framesPerBuffer && !ended_) {
        const sf_count_t read =
            sf_readf_float(handle, block_.data() + frames * channels, framesPerBuffer - frames);
        if (read > 0) {
            frames += read;
            rewound = false;
        } else if (!loops_ || rewound || sf_seek(handle, 0, SEEK_SET) < 0) {
            ended_ = true;  // Also a loop that gives nothing from its start.
        } else {
            rewound = true;
        }
    }
    if (frames == 0) return false;
    std::vector<std::int16_t>& samples = samples_;
    samples.resize(static_cast<std::size_t>(frames * channels));
    std::transform(block_.begin(), block_.begin() + frames * channels, samples.begin(), toSixteenBits);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span{samples}.size_bytes()), file_->info.samplerate);
    return true;
}

}  // namespace plumora
