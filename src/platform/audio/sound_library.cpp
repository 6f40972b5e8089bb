#include "platform/audio/sound_library.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/sound_file.h"

namespace plumora {
namespace {

constexpr std::size_t maxThreads = 3;
constexpr Duration longestDecodedAhead = 5s;  // Quick enough, and leaves cores for drawing meanwhile.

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

/// `AL_NONE` when the device refuses the samples. The buffer's own size tells, which unlike the device's
/// error flag no other thread can change meanwhile.
ALuint upload(const DecodedSound& sound) {
    const auto bytes = static_cast<ALsizei>(std::span{sound.samples}.size_bytes());
    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 bytes, sound.framesPerSecond);
    ALint taken = 0;
    alGetBufferi(buffer, AL_SIZE, &taken);
    if (taken == bytes) return buffer;
    alDeleteBuffers(1, &buffer);
    return AL_NONE;
}

}  // namespace

const LeadIn* SoundLibrary::leadIn(std::string_view name) {
    const Sound& sound = find(name);
    return sound.leadInReady && sound.leadIn.buffer != AL_NONE ? &sound.leadIn : nullptr;
}

void SoundLibrary::expect(std::span<const std::string> names) {
    expected_.clear();
    for (const std::string& name : names) expected_.push_back(&find(name));
}

std::future<void> SoundLibrary::decodeExpected() {
    return std::async(std::launch::async, [sounds = std::exchange(expected_, {})] {
        inParallel(sounds.size(), [&](std::size_t index) {
            // Music is decoded as it plays, after its lead-in, and only the music is that long.
            const auto length = lengthOf(*sounds[index]);
            if (!length) return;
            if (*length <= longestDecodedAhead) {
                decoded(*sounds[index]);
            } else {
                decodeLeadIn(*sounds[index]);
            }
        });
    });
}

SoundLibrary::Sound& SoundLibrary::find(std::string_view name) {
    if (const auto known = sounds_.find(name); known != sounds_.end()) return known->second;
    Sound& sound = sounds_[std::string{name}];
    sound.file = files_.path(Folder::Resources, name).value_or("");
    return sound;
}

std::optional<Duration> SoundLibrary::lengthOf(Sound& sound) {
    std::call_once(sound.readingHeader, [&sound] { sound.length = readSoundLength(sound.file); });
    return sound.length;
}

void SoundLibrary::decodeLeadIn(Sound& sound) {
    std::call_once(sound.leadingIn, [&sound] {
        const auto start = decodeSound(sound.file, SoundStream::framesPerBuffer);
        if (start && !start->samples.empty())
            sound.leadIn = {upload(*start), std::ssize(start->samples) / start->channels};
        sound.leadInReady = true;
    });
}

ALuint SoundLibrary::decoded(Sound& sound) {
    std::call_once(sound.decoding, [&sound] {
        const auto samples = decodeSound(sound.file);
        if (!samples || samples->samples.empty()) return;  // Missing or damaged: there is nothing to play.
        sound.buffer = upload(*samples);
        if (sound.buffer == AL_NONE) {
            std::cerr << "plumora: the sound device refuses " << sound.file.string()
                      << ", which stays silent\n";
        }
    });
    return sound.buffer;
}

}  // namespace plumora
