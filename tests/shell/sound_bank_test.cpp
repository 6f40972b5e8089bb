/*
 * Plays clips through a `SoundBank` and compares what the mixer then reports as sounding, reduced
 * by `playing` to channel, file and volume. Tests flip the switches in `savedData` between calls,
 * and the next `play` has to follow the new value without a new bank.
 */
#include "shell/sound/sound_bank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real sound bank over the game's own recordings.
class SoundBankTest : public testing::Test {
protected:
    SoundBankTest() {
        // Without options, `copy` creates the Audio folder and takes only the files directly
        // inside it. The parent folder `resources` has to exist already.
        std::filesystem::copy(findResourceFolder().value() / "Audio", rig.folder.path() / "resources/Audio");
    }

    /// The channels that sound, with what and how loud.
    std::vector<std::tuple<int, std::string, double>> playing() const {
        std::vector<std::tuple<int, std::string, double>> channels;
        for (const Mixer::Playing& channel : rig.platform.mixer.playing())
            channels.emplace_back(channel.channel, channel.sound, channel.volume);
        return channels;
    }

    PlatformRig rig;
    SavedData savedData{.enableSounds = true, .enableVoice = true, .enableMusic = true};
    // Declared last because it is built from the rig and the saved data; it is also destroyed
    // first.
    SoundBank sounds{rig.platform.timeline, rig.platform.mixer, savedData};
};

TEST_F(SoundBankTest, ASoundCutsItsChannelAndIsHeardAtItsOwnVolumeAfterAFade) {
    struct Case {
        Clip clip;
        double volume;
    };
    const auto channel = Channel{15};
    for (const Case& test : {Case{clips::shortClapSound, 0.5}, Case{clips::crowdAmazedSound, 0.75},
                             Case{clips::applauseSound, 0.75}, Case{clips::explodeSound, 1}}) {
        SCOPED_TRACE(test.clip.file());
        sounds.play(clips::cardHopSound, channel);
        // Leaves the channel faded right down. The next clip must replace the old one and start at
        // its own volume, not at the one the fade left.
        sounds.fadeOut(channel, 0ms);
        sounds.play(test.clip, channel);
        EXPECT_THAT(playing(), ElementsAre(std::tuple{15, test.clip.file(), test.volume}));
    }
}

TEST_F(SoundBankTest, OnlyASwitchThatIsOnLetsItsKindOfSoundPlay) {
    struct Case {
        std::optional<bool> SavedData::*field;
        Clip clip;
    };
    for (const Case& test :
         {Case{&SavedData::enableSounds, clips::flipSound}, Case{&SavedData::enableVoice, clips::times},
          Case{&SavedData::enableMusic, clips::matchingDrumsSound}}) {
        SCOPED_TRACE(test.clip.file());
        // An unset switch silences just as false does.
        for (const std::optional<bool> value : {std::optional<bool>{}, std::optional{false}}) {
            // The other two switches stay on, so only the clip's own switch can be the cause of
            // the silence.
            savedData.*test.field = value;
            sounds.play(test.clip, Channel{20});
            EXPECT_THAT(playing(), IsEmpty());
        }
        savedData.*test.field = true;
        sounds.play(test.clip, Channel{20});
        EXPECT_EQ(playing().size(), 1);
        sounds.stop(Channel{20});
    }
}

TEST_F(SoundBankTest, CursorMovesTakeTurnsOnTwoChannelsAlsoInSilence) {
    savedData.enableSounds = false;
    // The muted move still uses up a turn, on channel 30, which is why the first audible one is on
    // 31.
    sounds.playCursorMove();
    savedData.enableSounds = true;
    std::vector<int> channels;
    for (int move = 0; move < 3; ++move) {
        sounds.playCursorMove();
        channels.push_back(std::get<0>(playing().at(0)));
        // Frees the channel, so that the next entry at index 0 is the new sound.
        sounds.stop(Channel{channels.back()});
    }
    EXPECT_THAT(channels, ElementsAre(31, 30, 31));
}

}  // namespace
}  // namespace plumora
