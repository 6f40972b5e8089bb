#include <cstdlib>

#include "platform/audio/mixer_fixture.h"

namespace plumora {
namespace {

/// OpenAL reads its settings once, so each of these runs in a process of its own.
class SpeakersDeathTest : public MixerFixture {
protected:
    SpeakersDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    /// Ends the process, with status 0 if the channels did as they should.
    void playThrough(const char* driver) {
        setenv("ALSOFT_DRIVERS", driver, 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const bool followedTheClock = playsForItsLength();
        std::filesystem::remove_all(folder.path());
        std::exit(followedTheClock ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    bool playsForItsLength() {
        writeSound("loaded.mp3", tone(400, 0.5, 250ms));
        writeSound("late.wav", tone(400, 0.5, 250ms));
        Mixer speakers{Mixer::Output::Device, files, timeline, journal};
        speakers.load(std::vector<std::string>{"loaded.mp3", "absent.mp3", "loaded.mp3"});
        speakers.play("loaded.mp3", 1);
        speakers.play("late.wav", 2);
        speakers.play("absent.mp3", 3);
        speakers.commit();
        wait(249ms);
        const bool bothPlay = speakers.playing().size() == 2;
        wait(1ms);
        speakers.commit();
        return bothPlay && speakers.playing().empty();
    }
};

TEST_F(SpeakersDeathTest, TheChannelsDoTheSameWithADeviceOrWithoutAndNothingIsPrinted) {
    EXPECT_EXIT(playThrough("null"), testing::ExitedWithCode(EXIT_SUCCESS), "^$");
    EXPECT_EXIT(playThrough("alsa"), testing::ExitedWithCode(EXIT_SUCCESS), "^$");
}

}  // namespace
}  // namespace plumora
