/*
 * Checks the mixer's channels and its one-shot by what they report, with a timeline that moves
 * only when a test waits. A fixture writes one 250ms sound and copies each journal entry into
 * `log`, so tests can compare what was started or missed as well as what is playing.
 */
#include <gmock/gmock.h>

#include "platform/audio/mixer_fixture.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Kind = JournalEntry::Kind;

class MixerChannels : public MixerFixture {
protected:
    MixerChannels() {
        writeSound("beep.mp3", tone(400, 0.5, 250ms));
        scope.listen(journal, [this](const JournalEntry& entry) { log.push_back(entry); });
    }

    std::vector<JournalEntry> log;
    // Declared after `log`, so it is destroyed before the vector that its listener writes to.
    Scope scope{timeline};
};

TEST_F(MixerChannels, ASoundEndsOnTheClockAndALoopWhenItIsStopped) {
    mixer.play("beep.mp3", 1);
    mixer.play("beep.mp3", 40, Repeat::Forever);
    EXPECT_THAT(log,
                ElementsAre(FieldsAre(Kind::Play, "beep.mp3", 1), FieldsAre(Kind::Play, "beep.mp3", 40)));
    // Playing sets no timer: the end of a sound is worked out from the clock when someone asks.
    EXPECT_EQ(timeline.census().timers, 0);

    wait(249ms);
    EXPECT_TRUE(mixer.isPlaying(1));
    wait(1ms);
    EXPECT_THAT(mixer.playing(), ElementsAre(FieldsAre(40, "beep.mp3", 1)));
    mixer.stop(40);
    EXPECT_THAT(mixer.playing(), IsEmpty());
}

TEST_F(MixerChannels, AFadeStartsFromTheVolumeOfTheMomentAndItsEndOutlastsTheSound) {
    mixer.play("beep.mp3", 2, Repeat::Forever);
    mixer.fade(2, 0, 1s);
    wait(500ms);
    mixer.fade(2, 0, 100ms);
    wait(50ms);
    // The first fade has reached 0.5 after 500ms. The second starts there, and is at 0.25 halfway
    // through its 100ms.
    EXPECT_THAT(mixer.playing(), ElementsAre(FieldsAre(2, "beep.mp3", 0.25)));

    wait(1s);
    EXPECT_TRUE(mixer.isPlaying(2));
    mixer.play("beep.mp3", 2);
    // The volume belongs to the channel, so a new sound starts at the 0 where the fade ended.
    EXPECT_THAT(mixer.playing(), ElementsAre(FieldsAre(2, "beep.mp3", 0)));

    mixer.fade(2, 1, 100ms);
    mixer.setVolume(2, 0.75);
    // Outlasts the replaced fade, yet stays within the 250ms of the sound.
    wait(200ms);
    EXPECT_THAT(mixer.playing(), ElementsAre(FieldsAre(2, "beep.mp3", 0.75)));
}

TEST_F(MixerChannels, AMissingOrDamagedSoundSilencesItsChannel) {
    writeSound("whole.wav", tone(400, 0.5, 100ms));
    folder.write("empty.mp3", "");
    folder.write("text.mp3", "not a sound");
    // A WAV header with no samples after it.
    folder.write("header.wav", folder.read("whole.wav").substr(0, 44));

    for (const std::string name : {"absent.mp3", "empty.mp3", "text.mp3", "header.wav", "../beep.mp3"}) {
        mixer.play("beep.mp3", 3);
        mixer.play(name, 3, Repeat::Forever);
        EXPECT_FALSE(mixer.isPlaying(3)) << name;
        // A miss is logged with channel 0, whichever channel was asked for.
        EXPECT_THAT(log.back(), FieldsAre(Kind::Missing, name, 0));
        EXPECT_THAT(mixer.render(tickLength), testing::Each(0)) << name;
    }
}

TEST_F(MixerChannels, ThereAreNoChannelsOutsideOneToForty) {
    for (const int channel : {-1, 0, 41}) {
        mixer.play("beep.mp3", channel);
        mixer.setVolume(channel, 0);
        EXPECT_FALSE(mixer.isPlaying(channel));
    }
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(MixerChannels, AOneShotCompletesUnlessItIsReplacedOrStopped) {
    std::vector<Duration> completions;
    const auto note = [&] { completions.push_back(timeline.now()); };

    mixer.playOneShot(scope, "beep.mp3", note);
    EXPECT_THAT(log, ElementsAre(FieldsAre(Kind::Play, "beep.mp3", 0)));
    wait(100ms);
    mixer.playOneShot(scope, "beep.mp3", note);
    wait(900ms);
    mixer.playOneShot(scope, "beep.mp3", note);
    mixer.stopOneShot();
    wait(1s);
    mixer.playOneShot(scope, "absent.mp3", note);
    wait(1s);

    // The first is replaced at 100ms, and its successor ends at 350ms. The third, started at 1s,
    // is stopped. The absent sound completes at once, at 2s.
    EXPECT_THAT(completions, ElementsAre(350ms, 2s));
}

}  // namespace
}  // namespace plumora
