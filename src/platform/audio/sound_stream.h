#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <AL/al.h>

#include "platform/core/duration.h"

struct SNDFILE_tag;

namespace plumora {

/// The first frames of a loop, decoded ahead into a buffer that every playing of it shares.
struct LeadIn {
    ALuint buffer = AL_NONE;
    std::int64_t frames = 0;
};

/// A sound that is decoded as it plays, a little ahead, into a few buffers that take turns on one source.
/// Music loops for minutes, and kept decoded it would take megabytes for each layer. A loop is read again
/// from the start with no gap, as the buffers follow each other to the sample.
class SoundStream {
public:
    /// Each buffer holds about an eighth of a second, so that the game may stall for most of a second before
    /// the music runs dry, while little is decoded at a time. A lead-in is as long.
    static constexpr std::int64_t framesPerBuffer = 4096;

    /// Null for a file that cannot be played.
    static std::unique_ptr<SoundStream> open(const std::filesystem::path& path, bool loops);
    /// Plays `leadIn` first, and opens the file only as that plays, so that the sound starts with nothing to
    /// read or decode. The lead-in must outlive the stream.
    static std::unique_ptr<SoundStream> after(const LeadIn& leadIn, const std::filesystem::path& path,
                                              bool loops);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    /// The source must be deleted first, which lets go of the buffers.
    ~SoundStream();

    /// Queues the sound on `source`, from `offset` into it, for the source to be played.
    void queueOn(ALuint source, Duration offset = {});
    /// Refills the buffers that have been played. The source plays on, or again after a stall.
    void refill(ALuint source);

private:
    static constexpr std::size_t bufferCount = 8;

    struct File;
    SoundStream(std::filesystem::path path, std::unique_ptr<File> file, bool loops, LeadIn leadIn);
    /// False when the file cannot be read after all.
    bool openFile();
    void seek(std::int64_t frame);
    void queueOne(ALuint source);
    /// False when the sound is over and nothing was read.
    bool fill(ALuint buffer);

    std::filesystem::path path_;
    std::unique_ptr<File> file_;  ///< Null until it is needed after a lead-in.
    bool loops_;
    LeadIn leadIn_;
    std::int64_t resumeAt_ = 0;  ///< Where the file is to be read from once it is opened.
    bool ended_ = false;
    std::array<ALuint, bufferCount> buffers_{};
    std::vector<ALuint> idle_;  ///< Those that are not queued.
    std::vector<float> block_;
    std::vector<std::int16_t> samples_;
};

}  // namespace plumora
