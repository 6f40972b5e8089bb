#pragma once

#include "platform/audio/mixer.h"
#include "shell/save_data.h"
#include "shell/sound/channels.h"
#include "shell/sound/clips.h"

namespace plumora {

/// Plays the game's clips, as far as the parents' switches allow.
class SoundBank {
public:
    /// The click is made ready as the speakers open, so that the first tap is heard at once.
    SoundBank(Timeline& timeline, Mixer& mixer, const SavedData& savedData)
        : scope_(timeline), mixer_(mixer), savedData_(savedData) {
        mixer_.prepare(clips::clickSound.file());
    }

    /// Loads every clip, so that none is late later.
    void loadSounds(const Files& files);

    bool isOn(SoundKind kind) const;
    /// Does nothing while the clip's kind is switched off.
    void play(const Clip& clip, Channel channel, Repeat repeat = Repeat::Once);
    void playClick() { play(clips::clickSound, Channel::MenuClick); }
    /// The click on the one-shot player, which carries on while another app comes to the front.
    void playOneShotClick();
    void playCursorMove() { play(clips::shakeSound, currentCursorChannel_.take()); }

    /// Starts the menu music. With music off it runs unheard, for the switch to bring it in at any moment.
    void startMenuMusic(bool audible);

    bool isPlaying(Channel channel) const { return mixer_.isPlaying(static_cast<int>(channel)); }
    void stop(Channel channel) { mixer_.stop(static_cast<int>(channel)); }
    void setVolume(Channel channel, double volume) { mixer_.setVolume(static_cast<int>(channel), volume); }
    void fadeOut(Channel channel, Duration time) { mixer_.fade(static_cast<int>(channel), 0, time); }

private:
    void playReservedChannel(const Clip& clip, Channel channel, Repeat repeat);
    void stopButtonSound() { mixer_.stopOneShot(); }

    Scope scope_;
    Mixer& mixer_;
    const SavedData& savedData_;
    ChannelCounter currentCursorChannel_{cursorMoves};
};

}  // namespace plumora
