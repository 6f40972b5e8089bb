/*
 * Plays a sound through a fixed set of OpenAL buffers, filled from its file piece by piece.
 * queueOn puts the first buffer on a source; each later refill takes back what has been played and
 * queues at most one more, so the caller must keep refilling while the sound goes on. A stream
 * that begins with a lead-in opens its file only at a later refill, and reads on from where the
 * lead-in ends.
 */
#include "platform/audio/sound_stream.h"

#include <algorithm>
#include <chrono>
#include <span>

#include <sndfile.h>

#include "platform/audio/sound_file.h"

namespace plumora {
struct SoundStream::File {
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, sf_close};
    SF_INFO info{};

    static std::unique_ptr<File> open(const std::filesystem::path& path) {
        auto file = std::make_unique<File>();
        file->handle.reset(sf_open(path.c_str(), SFM_READ, &file->info));
        const SF_INFO& info = file->info;
        // fill handles only mono and stereo, and queueOn divides by the frame count, which must
        // not be 0.
        if (!file->handle || info.channels < 1 || info.channels > 2 || info.frames <= 0) return nullptr;
        return file;
    }
};

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& path, bool loops) {
    auto file = File::open(path);
    if (!file) return nullptr;
    return std::unique_ptr<SoundStream>{new SoundStream{path, std::move(file), loops, {}}};
}

std::unique_ptr<SoundStream> SoundStream::after(const LeadIn& leadIn, const std::filesystem::path& path,
                                                bool loops) {
    // A file that cannot be opened is noticed only in openFile, and the sound then ends with its
    // lead-in.
    return std::unique_ptr<SoundStream>{new SoundStream{path, nullptr, loops, leadIn}};
}

SoundStream::SoundStream(std::filesystem::path path, std::unique_ptr<File> file, bool loops, LeadIn leadIn)
    : path_(std::move(path)), file_(std::move(file)), loops_(loops), leadIn_(leadIn) {
    if (file_) block_.resize(static_cast<std::size_t>(framesPerBuffer * file_->info.channels));
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

// OpenAL does not delete a buffer that is still queued, so the source has to go first.
SoundStream::~SoundStream() {
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void SoundStream::queueOn(ALuint source, Duration offset) {
    ended_ = false;
    // Takes all the buffers as free, so none may still be queued.
    idle_.assign(buffers_.begin(), buffers_.end());
    if (offset == Duration{} && leadIn_.buffer != AL_NONE) {
        alSourceQueueBuffers(source, 1, &leadIn_.buffer);
        resumeAt_ = leadIn_.frames;
        if (file_) seek(resumeAt_);
        return;
    }
    if (!openFile()) return;
    const SF_INFO& info = file_->info;
    const auto frame =
        static_cast<sf_count_t>(std::chrono::duration<double>(offset).count() * info.samplerate);
    // A loop of 48000 frames at 32000 Hz, joined after 2 s, gives frame 64000 and starts at 16000.
    seek(loops_ ? frame % info.frames : std::min(frame, info.frames));
    queueOne(source);  // The rest follow tick by tick, so that no tick decodes much.
}

void SoundStream::refill(ALuint source) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    // Played buffers must leave the queue before they are filled again, and before a source that
    // ran dry restarts, or it would repeat them.
    for (; played > 0; --played) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (buffer != leadIn_.buffer) idle_.push_back(buffer);  // The lead-in is not this stream's to refill.
    }
    queueOne(source);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);  // It ran dry while the game stalled.
}

bool SoundStream::openFile() {
    if (file_) return true;
    file_ = File::open(path_);
    if (!file_) {
        ended_ = true;
        return false;
    }
    block_.resize(static_cast<std::size_t>(framesPerBuffer * file_->info.channels));
    // Read up to where the lead-in ends, not sought: an MP3 sought that far may decode unlike the whole file
    // for a few thousand frames, as one at 24 kHz does.
    for (sf_count_t read = 0, skipped = 0; skipped < resumeAt_; skipped += read) {
        read = sf_readf_float(file_->handle.get(), block_.data(),
                              std::min(framesPerBuffer, resumeAt_ - skipped));
        if (read <= 0) break;
    }
    return true;
}

void SoundStream::seek(std::int64_t frame) {
    sf_seek(file_->handle.get(), frame, SEEK_SET);
}

void SoundStream::queueOne(ALuint source) {
    // A buffer leaves idle_ only once filled and queued. A failed openFile sets ended_, so later
    // ticks do not try the file again.
    if (idle_.empty() || ended_ || !openFile() || !fill(idle_.back())) return;
    alSourceQueueBuffers(source, 1, &idle_.back());
    idle_.pop_back();
}

// Reads on across the seam of a loop, so that no gap is heard: if a buffer took 1000 frames, a
// loop of 600 would give 600, rewind and add its first 400.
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
