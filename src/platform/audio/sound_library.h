#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
    /// `AL_NONE` for a missing or damaged sound.
    ALuint buffer(std::string_view name);
    /// Fills the buffers of many sounds, on all cores.
    void decode(std::span<const std::string> names);

private:
    struct Sound {
        std::optional<Duration> length;
        std::optional<ALuint> buffer;  ///< Nothing until it has been decoded.
    };

    Sound& find(std::string_view name);
    Sound readWhole(std::string_view name) const;

    const Files& files_;
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace plumora
