/*
 * Turns the game's recordings into constants that carry a file name, a loudness and the switch
 * that governs them. A clip is a plain value: small helpers fill in its kind, and the numbered
 * series are built from an id or a percentage when called. Nothing is opened here. SoundBank
 * checks a clip's kind, sets its volume on a mixer channel and hands the path from file() to the
 * mixer, so stems, endings and types must match the names in the folder "Audio".
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plumora {

/// Which of the parents' switches silences a sound.
enum class SoundKind { Voice, Effect, Music };

/// A sound of the folder "Audio".
struct Clip {
    // The order of the members matters: voice(), effect() and music() fill the first ones by
    // position, and designated initializers must follow the order of declaration.
    SoundKind kind = SoundKind::Effect;
    // A view owns no text. The clips here point at string literals, which last for the whole run;
    // a stem taken from a temporary string would dangle.
    std::string_view stem;
    // Set on the channel just before the clip plays there, so it replaces whatever volume the
    // channel had.
    double volume = 1;
    int number = -1;          ///< Follows the stem in the names of a numbered series.
    std::string_view ending;  ///< Follows that.
    // Includes the dot, since file() adds none. SoundBank::loadSounds passes on names ending in
    // .mp3 or .wav, so a clip of another type would not be loaded ahead.
    std::string_view type = ".mp3";

    // Joins folder, stem, number, ending and type in that order: stem "rangeButton", number 3 and
    // ending "Division" give "Audio/rangeButton3Division.mp3".
    std::string file() const;
};

namespace clips {

constexpr Clip voice(std::string_view stem) {
    return {SoundKind::Voice, stem};
}
// The volume is a factor for recordings that are too prominent at 1, such as the applause at 0.75.
constexpr Clip effect(std::string_view stem, double volume = 1) {
    return {SoundKind::Effect, stem, volume};
}
constexpr Clip music(std::string_view stem) {
    return {SoundKind::Music, stem};
}

// Music.
inline constexpr Clip introMenuSound = music("introMenu");
// The channel plan has separate channels for the drums, bass, triangle and instrument layers (6,
// 2, 3 and 4), so that none of the four cuts another.
inline constexpr Clip matchingDrumsSound = music("matchingDrums");
inline constexpr Clip matchingBassSound = music("matchingBass");
inline constexpr Clip matchingTriangleSound = music("matchingTriangle");
inline constexpr Clip matchingInstrumentSound = music("matchingInstrument");
inline constexpr Clip victoryMusicSound = music("victoryMusic");

// The menus.
inline constexpr Clip clickSound = effect("click");
inline constexpr Clip shakeSound = effect("shake");
// The element type and the count are deduced from the list, so a further recording can be added
// without changing a size.
inline constexpr std::array playSounds{voice("letsDoIt"), voice("letsPlay")};
inline constexpr Clip additionButtonSound = voice("addition");
inline constexpr Clip subtractionButtonSound = voice("subtraction");
inline constexpr Clip matchGamesButtonSound = voice("matchGames");
inline constexpr Clip quizGamesButtonSound = voice("quizGames");
inline constexpr Clip practiceButtonSound = voice("practice");
inline constexpr Clip numbersEquationsButtonSound = voice("groups");
inline constexpr Clip equationsButtonSound = voice("numbersAndGroups");
inline constexpr Clip quizButtonSound = voice("quiz");
inline constexpr Clip speedChallengeSound = voice("speedChallenge");
inline constexpr Clip showMeButtonSound = voice("showMe");
inline constexpr Clip traditionalButtonSound = voice("flipIt3");

// Has a series of its own, "mRangeButton": id 2 gives "Audio/mRangeButton2.mp3", which is not the
// recording that rangeButtonSounds(2) names.
constexpr Clip multiplierButtonSounds(int id) {
    return {.kind = SoundKind::Voice, .stem = "mRangeButton", .number = id};
}
constexpr Clip rangeButtonSounds(int id) {
    return {.kind = SoundKind::Voice, .stem = "rangeButton", .number = id};
}
// Shares stem and id with rangeButtonSounds; the ending alone tells the two series apart.
constexpr Clip rangeButtonSoundsDivision(int id) {
    return {.kind = SoundKind::Voice, .stem = "rangeButton", .number = id, .ending = "Division"};
}

// Instructions.
inline constexpr Clip numbersEquationsInstructionSound = voice("matchEquationsToTheirAnswer");
inline constexpr Clip equationsInstructionSound = voice("matchEquations");
inline constexpr Clip quizInstructionSound = voice("quizInstructions");
inline constexpr Clip practiceInstructionSound = voice("practiceInstructions");
inline constexpr Clip speedInstructionSound = voice("speedChallengeInstructions");

// Spoken facts.
/// A number from 0 to 100.
Clip gameNumSounds(int number);
/// The first word of a number from 101 to 999.
Clip hundredSounds(int hundreds);
inline constexpr Clip times = voice("times");
inline constexpr Clip dividedBy = voice("dividedBy");

// Cards.
inline constexpr Clip flipSound = effect("flip");
inline constexpr Clip cardHopSound = effect("corner");
// The same recording as the first of popSounds, so replacing that file changes both.
// attentionSound is a different file, without a number.
inline constexpr Clip explodeSound = effect("pop1");
inline constexpr Clip attentionSound = effect("pop");
inline constexpr Clip wrongSound = effect("bwip");
inline constexpr Clip nextCardSound = effect("nextCard");
inline constexpr Clip cardsAppearSound = effect("cardsAppear");
inline constexpr Clip returnSound = effect("cardReturn");
inline constexpr Clip cardFlySound = effect("slideOff");

// Clocks. The calls are signals, so they sound with the effects even when voices are off.
inline constexpr Clip readyStartSound = effect("ready");
inline constexpr Clip goStartSound = effect("go");
inline constexpr Clip timesUpSound = effect("timesUp");
inline constexpr Clip timesUpWhistle = effect("timesUpWhistle");

// Rewards.
inline constexpr std::array goodJobSounds{voice("goodJob"), voice("terrific"), voice("excellent"),
                                          voice("wow"), voice("great")};
// Shares "goodJob" with goodJobSounds; the other two are not in that list.
inline constexpr std::array goodJobSoundsTwo{voice("goodJob"), voice("youDidIt"), voice("awesome")};
/// A rising scale.
inline constexpr std::array masteredSounds{effect("mastered"),  effect("mastered2"), effect("mastered3"),
                                           effect("mastered4"), effect("mastered5"), effect("mastered6"),
                                           effect("mastered7"), effect("mastered8")};
inline constexpr std::array popSounds{effect("pop1"), effect("pop2"), effect("pop3")};
inline constexpr Clip shortClapSound = effect("soundShortClap", 0.5);
inline constexpr Clip crowdAmazedSound = effect("crowdAmazed", 0.75);
inline constexpr Clip applauseSound = effect("applause", 0.75);
inline constexpr Clip touchAsManySound = voice("popThoseBalloons1");
inline constexpr Clip youreDoingGreatSound = voice("youreDoingGreat");
// Names its fields instead of calling effect(), because the type differs from the default. The
// kind is left out and so stays Effect.
inline constexpr Clip drumRollSound{.stem = "drumroll", .type = ".wav"};
inline constexpr Clip drumFinishSound = effect("drumFinish");
inline constexpr Clip pointsIncrementSound{.stem = "points", .type = ".wav"};
inline constexpr Clip percentCorrectSound = voice("percentCorrect");

/// A whole sentence for 0, 10, 20 ... 100 percent.
constexpr Clip percentageSounds(int percent) {
    // 70 gives "Audio/percentage70.mp3". The value is not rounded here, so the caller must pass a
    // multiple of ten; 75 would name a file outside the series.
    return {.kind = SoundKind::Voice, .stem = "percentage", .number = percent};
}

}  // namespace clips
}  // namespace plumora
