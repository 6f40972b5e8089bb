#include "game/sound/speech.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/player/player.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SpeechTest : testing::Test {
    SpeechTest() { savedData.enableVoice = true; }

    /// Lets the speech run out, and gives each word with its channel and its time in milliseconds.
    std::vector<std::string> words() {
        host.wait(4s);
        std::vector<std::string> words;
        for (const auto& [time, entry] : host.takeLog()) {
            words.push_back(stemOf(entry.subject) + " on " + std::to_string(entry.channel) + " at " +
                            std::to_string(std::lround(inMilliseconds(time - start))));
        }
        start = timeline.now();
        return words;
    }

    HeadlessHost host{parseOptions({"--documents", testing::TempDir()}, HostKind::Headless).platform, 0};
    Timeline& timeline = host.platform().timeline;
    Duration start{};
    SavedData savedData;
    SoundBank sounds{timeline, host.platform().mixer, savedData};
    Scope scope{timeline};
    VoiceChannel channel;
    Speech speech{scope, sounds, channel};
};

TEST_F(SpeechTest, LeavesALongerFirstOperandMoreTime) {
    speech.speakPick(Fact{7, Sign::Times, 12});
    EXPECT_THAT(words(), ElementsAre("seven on 9 at 0", "times on 9 at 580", "twelve on 11 at 1180"));
    speech.speakPick(Fact{84, Sign::DividedBy, 7});
    EXPECT_THAT(words(), ElementsAre("eightyFour on 12 at 0", "dividedBy on 9 at 900", "seven on 9 at 1750"));
    speech.speakPick(Fact{144, Sign::DividedBy, 12});
    EXPECT_THAT(words(), ElementsAre("oneHundred2 on 11 at 0", "fortyFour on 11 at 900",
                                     "dividedBy on 9 at 2000", "twelve on 9 at 2900"));
}

TEST_F(SpeechTest, ANewPickBreaksOffTheWordsStillToCome) {
    speech.speakPick(Fact{7, Sign::Times, 12});
    speech.speakPick(100);
    speech.speakPick(110);
    speech.speakPick(105);
    EXPECT_THAT(words(), ElementsAre("seven on 9 at 0", "oneHundred on 11 at 0", "oneHundred2 on 11 at 0",
                                     "oneHundred2 on 11 at 0", "five on 11 at 900"));
}

TEST_F(SpeechTest, MovesTheChannelOnWhenSilentAndWrapsEachKindOfStepOnItsOwn) {
    while (channel.current() != Channel{19}) channel.stepAfterOperand();
    speech.playEquationCardSounds(Fact{7, Sign::Times, 3});
    EXPECT_THAT(words(), ElementsAre("seven on 19 at 0", "times on 9 at 580", "three on 18 at 1180"));
    EXPECT_EQ(channel.current(), Channel{19});

    savedData.enableVoice = false;
    speech.playEquationCardSounds(Fact{7, Sign::Times, 3});
    EXPECT_THAT(words(), IsEmpty());
    EXPECT_EQ(channel.current(), Channel{19});
    speech.speakPick(12);
    EXPECT_EQ(channel.current(), Channel{9});
}

}  // namespace
}  // namespace plumora
