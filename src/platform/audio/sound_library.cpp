#include "platform/audio/sound_library.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/sound_file.h"

namespace plumora {
namespace {

constexpr std::size_t maxThreads = 8;

/// Calls `work` once with each index below `count`, and returns when all are done.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    const auto threads = std::min<std::size_t>({count, std::thread::hardware_concurrency(), maxThreads});
    std::vector<std::jthread> others;
    while (others.size() + 1 < threads) others.emplace_back(takeTurns);
    takeTurns();
}

ALuint upload(const DecodedSound& sound) {
    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 static_cast<ALsizei>(std::span{sound.samples}.size_bytes()), sound.framesPerSecond);
    return buffer;
}

}  // namespace

std::optional<Duration> SoundLibrary::length(std::string_view name) {
    return find(name).length;
}

ALuint SoundLibrary::buffer(std::string_view name) {
    Sound& sound = find(name);
    if (!sound.buffer) sound.buffer = readWhole(name).buffer;
    return *sound.buffer;
}

void SoundLibrary::decode(std::span<const std::string> names) {
    std::vector<std::pair<std::string_view, Sound*>> wanted;
    for (const std::string& name : names) {
        const auto [place, isNew] = sounds_.try_emplace(name);
        if (isNew) wanted.emplace_back(name, &place->second);
    }
    inParallel(wanted.size(),
               [&](std::size_t index) { *wanted[index].second = readWhole(wanted[index].first); });
}

SoundLibrary::Sound& SoundLibrary::find(std::string_view name) {
    if (const auto known = sounds_.find(name); known != sounds_.end()) return known->second;
    const auto path = files_.path(Folder::Resources, name);
    return sounds_[std::string{name}] = {.length = path ? readSoundLength(*path) : std::nullopt};
}

SoundLibrary::Sound SoundLibrary::readWhole(std::string_view name) const {
    const auto path = files_.path(Folder::Resources, name);
    const auto decoded = path ? decodeSound(*path) : std::nullopt;
    if (!decoded) return {.buffer = AL_NONE};
    return {.length = decoded->length, .buffer = upload(*decoded)};
}

}  // namespace plumora
