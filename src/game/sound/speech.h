#pragma once

#include "game/facts/fact.h"
#include "platform/time/scope.h"
#include "shell/sound/sound_bank.h"

namespace plumora {

/// The channel of the next spoken number. It moves on after each, so that quick picks overlap instead of
/// cutting each other off.
class VoiceChannel {
public:
    Channel current() const { return currentCardChannel_.current(); }
    void stepAfterPick() { currentCardChannel_.step(); }
    void stepAfterOperand() { currentCardChannel_.step(operandVoices); }

private:
    ChannelCounter currentCardChannel_{pickVoices};
};

/// Reads numbers and equations aloud, word by word.
class Speech {
public:
    Speech(Scope& owner, SoundBank& sounds, VoiceChannel& channel)
        : equationWords_(&owner), hundredAudio_(&owner), sounds_(sounds), channel_(channel) {}

    /// Breaks off any equation that is being read, and reads a picked card.
    void speakPick(const CardFace& face);
    void playEquationCardSounds(Fact fact);

    /// A word that has begun is heard to its end.
    void breakOffEquation() { equationWords_.clear(); }
    void breakOffAll();

private:
    void speakNumber(int number);
    void speakOperand(int number);

    Scope equationWords_;
    Scope hundredAudio_;
    SoundBank& sounds_;
    VoiceChannel& channel_;
};

}  // namespace plumora
