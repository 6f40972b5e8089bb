#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <AL/al.h>

#include "platform/audio/sound_stream.h"
#include "platform/core/duration.h"
#include "platform/system/files.h"

namespace plumora {

/// The sounds of the resource folder, each read no further than it is needed, and only once. Samples go to
/// the selected `SoundDevice`, which holds the only copy and frees it when it closes. What the background
/// reads or decodes ahead, a sound played meanwhile waits for, or reads itself if it comes first.
class SoundLibrary {
public:
    explicit SoundLibrary(const Files& files) : files_(files) {}

    /// Nothing for a missing or damaged sound. Needs no device.
    std::optional<Duration> length(std::string_view name) { return lengthOf(find(name)); }
    /// `AL_NONE` for a missing or damaged sound. Decodes it now, unless that is done or under way.
    ALuint buffer(std::string_view name) { return decoded(find(name)); }
    /// The start of a loop, once `decodeExpected` has decoded it; until then null, and the loop is read from
    /// its file as it starts.
    const LeadIn* leadIn(std::string_view name);
    /// Empty for a missing sound.
    const std::filesystem::path& file(std::string_view name) { return find(name).file; }
    /// Names the sounds for `decodeExpected`, which will not have to look for their files.
    void expect(std::span<const std::string> names);
    /// Fills the buffers of the expected sounds in the background, and for those as long as music their
    /// lead-ins. The device must stay open until that is done; destroying the future waits for it.
    [[nodiscard]] std::future<void> decodeExpected();

private:
    struct Sound {
        std::filesystem::path file;
        std::once_flag readingHeader;
        std::optional<Duration> length;  ///< Nothing for a sound that cannot be played.
        std::once_flag decoding;
        ALuint buffer = AL_NONE;
        std::once_flag leadingIn;
        LeadIn leadIn;
        std::atomic<bool> leadInReady = false;
    };

    Sound& find(std::string_view name);
    static std::optional<Duration> lengthOf(Sound& sound);
    static ALuint decoded(Sound& sound);
    static void decodeLeadIn(Sound& sound);

    const Files& files_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::vector<Sound*> expected_;
};

}  // namespace plumora
