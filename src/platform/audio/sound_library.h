#pragma once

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

#include "platform/core/duration.h"
#include "platform/system/files.h"

namespace plumora {

/// The sounds of the resource folder, each read no further than it is needed, and only once. Samples go to
/// the selected `SoundDevice`, which holds the only copy and frees it when it closes.
class SoundLibrary {
public:
    explicit SoundLibrary(const Files& files) : files_(files) {}

    /// Nothing for a missing or damaged sound. Needs no device.
    std::optional<Duration> length(std::string_view name);
    /// `AL_NONE` for a missing or damaged sound. Decodes it now, unless that is done or under way.
    ALuint buffer(std::string_view name) { return decoded(find(name)); }
    /// Empty for a missing sound.
    const std::filesystem::path& file(std::string_view name) { return find(name).file; }
    /// Names the sounds for `decodeExpected`, which will not have to look for their files.
    void expect(std::span<const std::string> names);
    /// Fills the buffers of the expected sounds in the background, but for those as long as music. The device
    /// must stay open until that is done; destroying the future waits for it.
    [[nodiscard]] std::future<void> decodeExpected();

private:
    struct Sound {
        std::filesystem::path file;
        std::optional<Duration> length;  ///< Nothing until the header has been read.
        std::once_flag decoding;
        ALuint buffer = AL_NONE;
    };

    Sound& find(std::string_view name);
    static ALuint decoded(Sound& sound);

    const Files& files_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::vector<Sound*> expected_;
};

}  // namespace plumora
