/*
 * Turns card faces into timed sequences of clips. An equation is spoken as operand, sign and
 * operand, with the later words waiting in `equationWords_`; numbers above 100 are split in two,
 * with the rest waiting in `hundredAudio_`. Clearing a scope drops the words still to come.
 */
#include "game/sound/speech.h"

#include <algorithm>
#include <array>

namespace plumora {
namespace {

constexpr Duration hundredsWordTime = 900ms;

struct WordTimes {
    Duration sign;
    Duration secondOperand;
};

/// A longer first operand takes longer to say.
struct Pace {
    int upToOperand;
    WordTimes times;
    WordTimes dividedBy;
};

constexpr std::array<Pace, 4> paces{{
    {10, {580ms, 1180ms}, {600ms, 1500ms}},
    {20, {730ms, 1245ms}, {800ms, 1700ms}},
    {100, {910ms, 1490ms}, {900ms, 1750ms}},
    {highestValue, {2000ms, 2900ms}, {2000ms, 2900ms}},
}};

WordTimes wordTimesOf(Fact fact) {
    // Finds the first row whose limit is not below the operand, so 10 uses the first row and 11
    // the second. The rows must stay in ascending order, and an operand above highestValue has no
    // row.
    const Pace& pace = *std::ranges::lower_bound(paces, fact.first, {}, &Pace::upToOperand);
    return fact.sign == Sign::Times ? pace.times : pace.dividedBy;
}

}  // namespace

void Speech::speakPick(const CardFace& face) {
    if (sounds_.isOn(SoundKind::Voice)) {
        breakOffEquation();
        if (const auto* fact = std::get_if<Fact>(&face)) {
            playEquationCardSounds(*fact);
        } else {
            speakNumber(valueOf(face));
        }
    }
    // The channel moves on even when voices are off.
    channel_.stepAfterPick();
}

// Both delays count from the start: for 12 times 5 the sign comes at 730 ms and the 5 at 1245 ms.
void Speech::playEquationCardSounds(Fact fact) {
    const WordTimes at = wordTimesOf(fact);
    const Clip sign = fact.sign == Sign::Times ? clips::times : clips::dividedBy;
    speakOperand(fact.first);
    equationWords_.after(at.sign, [this, sign] { sounds_.play(sign, Channel::EquationSign); });
    equationWords_.after(at.secondOperand, [this, fact] { speakOperand(fact.second); });
}

void Speech::breakOffAll() {
    breakOffEquation();
    hundredAudio_.clear();
}

void Speech::speakNumber(int number) {
    if (number <= 100) {
        sounds_.play(clips::gameNumSounds(number), channel_.current());
        return;
    }
    // Drops the waiting rest of an earlier number, which would otherwise break into this one on
    // the same channel. 144 is read as its hundreds clip for 1, then 44 after 900 ms.
    hundredAudio_.clear();
    sounds_.play(clips::hundredSounds(number / 100), Channel::Hundreds);
    hundredAudio_.after(hundredsWordTime, [this, number] {
        sounds_.play(clips::gameNumSounds(number % 100), Channel::Hundreds);
    });
}

void Speech::speakOperand(int number) {
    speakNumber(number);
    channel_.stepAfterOperand();
}

}  // namespace plumora
