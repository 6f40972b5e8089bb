/*
 * Loads the recordings and plays them on numbered mixer channels, asking the saved switches first.
 * Ordinary sounds go through play(), while the menu music skips the switch and is controlled by
 * its volume.
 */
#include "shell/sound/sound_bank.h"

namespace plumora {

void SoundBank::loadSounds(const Files& files) {
    auto names = files.listResources("Audio");
    std::erase_if(names,
                  [](const std::string& name) { return !name.ends_with(".mp3") && !name.ends_with(".wav"); });
    mixer_.load(names);
}

bool SoundBank::isOn(SoundKind kind) const {
    // The switches are read anew at each call, so a change affects the next sound but does not
    // stop one already playing.
    switch (kind) {
        case SoundKind::Voice: return savedData_.enableVoice == true;
        case SoundKind::Effect: return savedData_.enableSounds == true;
        case SoundKind::Music: return savedData_.enableMusic == true;
    }
    return false;
}

void SoundBank::play(const Clip& clip, Channel channel, Repeat repeat) {
    if (isOn(clip.kind)) playReservedChannel(clip, channel, repeat);
}

void SoundBank::playOneShotClick() {
    if (isOn(SoundKind::Effect))
        mixer_.playOneShot(scope_, clips::clickSound.file(), [this] { stopButtonSound(); });
}

void SoundBank::startMenuMusic(bool audible) {
    playReservedChannel(clips::introMenuSound, Channel::MenuMusic, Repeat::Forever);
    // Must follow the start, which sets the clip's own volume of 1 and would undo the silence.
    setVolume(Channel::MenuMusic, audible ? 1 : 0);
}

void SoundBank::playReservedChannel(const Clip& clip, Channel channel, Repeat repeat) {
    // Stopping first keeps the old sound from being heard at the new clip's volume.
    stop(channel);
    setVolume(channel, clip.volume);
    mixer_.play(clip.file(), static_cast<int>(channel), repeat);
}

}  // namespace plumora
