/*
 * Has a Speech say facts and numbers on a headless host, then compares the words heard with the
 * expected channel and millisecond. One host, one mixer and one VoiceChannel serve a whole test,
 * so the channel that a word gets depends on the picks spoken before it. The words() helper closes
 * a round: it lets time run, drains the host's log and moves the zero point for the next round.
 */
#include "game/sound/speech.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/player/player.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SpeechTest : testing::Test {
    // Runs after the members are built. The sound bank still heeds a later change of this flag,
    // which one test uses to fall silent halfway.
    SpeechTest() { savedData.enableVoice = true; }

    /// Lets the speech run out, and gives each word with its channel and its time in milliseconds.
    std::vector<std::string> words() {
        // Must outlast the longest speech here, whose last word starts at 2900 ms; a shorter wait
        // would leave words for the next round.
        host.wait(4s);
        std::vector<std::string> words;
        for (const auto& [time, entry] : host.takeLog()) {
            words.push_back(stemOf(entry.subject) + " on " + std::to_string(entry.channel) + " at " +
                            std::to_string(std::lround(inMilliseconds(time - start))));
        }
        start = timeline.now();
        return words;
    }

    // Members are built in this order and take what stands above them, so it cannot be shuffled.
    // Destruction runs the other way: speech goes before the channel, scope and bank it was given.
    HeadlessHost host{parseOptions({"--documents", testing::TempDir()}, HostKind::Headless).platform, 0};
    Timeline& timeline = host.platform().timeline;
    Duration start{};
    SavedData savedData;
    SoundBank sounds{timeline, host.platform().mixer, savedData};
    Scope scope{timeline};
    VoiceChannel channel;
    Speech speech{scope, sounds, channel};
};

// The gaps grow with the first operand. The sign follows seven after 580 ms, eightyFour after 900
// and the two words of 144 after 2000; the second operand then follows the sign after 600, 850 and
// 900 ms.
TEST_F(SpeechTest, LeavesALongerFirstOperandMoreTime) {
    speech.speakPick(Fact{7, Sign::Times, 12});
    EXPECT_THAT(words(), ElementsAre("seven on 9 at 0", "times on 9 at 580", "twelve on 11 at 1180"));
    speech.speakPick(Fact{84, Sign::DividedBy, 7});
    EXPECT_THAT(words(), ElementsAre("eightyFour on 12 at 0", "dividedBy on 9 at 900", "seven on 9 at 1750"));
    speech.speakPick(Fact{144, Sign::DividedBy, 12});
    EXPECT_THAT(words(), ElementsAre("oneHundred2 on 11 at 0", "fortyFour on 11 at 900",
                                     "dividedBy on 9 at 2000", "twelve on 9 at 2900"));
}

// No time passes between the picks, so each one's first word is logged at 0, and later words such
// as "times" or the rest of 110 are dropped before they are due. Only 105 gets to its second word.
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

    // No word is logged now, but the position still moves. The card alone cannot show it, as a
    // full card begins and ends on 19; the pick of 12 does, going from 19 round to 9.
    savedData.enableVoice = false;
    speech.playEquationCardSounds(Fact{7, Sign::Times, 3});
    EXPECT_THAT(words(), IsEmpty());
    EXPECT_EQ(channel.current(), Channel{19});
    speech.speakPick(12);
    EXPECT_EQ(channel.current(), Channel{9});
}

TEST_F(SpeechTest, TheHundredsAreCutOnlyByANumberVoiceThatComesRoundToTheirChannel) {
    struct Case {
        std::vector<int> picks;  ///< A tenth of a second apart.
        Duration listen;         ///< After the last.
        std::vector<std::string> heard;
    };
    // With 144, 7, 8 the numbers after the hundreds take 10 and then 11, so eight replaces
    // oneHundred2; with 144, 7 the channel 11 is left alone. A lone 144 replaces its own hundreds
    // at 900 ms.
    const std::vector<Case> cases{
        {{144}, 100ms, {"oneHundred2@11"}},
        {{144}, 1000ms, {"fortyFour@11"}},
        {{144, 7}, 100ms, {"seven@10", "oneHundred2@11"}},
        {{144, 7, 8}, 100ms, {"seven@10", "eight@11"}},
        {{7, 144}, 100ms, {"seven@9", "oneHundred2@11"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.picks));
        // Earlier cases have moved the position on. The reset reaches the speech, which steps this
        // very object.
        channel = VoiceChannel{};
        for (const int number : test.picks) {
            speech.speakPick(number);
            host.wait(100ms);
        }
        // The loop has already waited 100 ms after the last pick, so listen must be at least that
        // long.
        host.wait(test.listen - 100ms);
        std::vector<std::string> heard;
        for (const Mixer::Playing& playing : host.platform().mixer.playing())
            heard.push_back(stemOf(playing.sound) + "@" + std::to_string(playing.channel));
        EXPECT_EQ(heard, test.heard);
        // Called for its side effect: leftover words run out, and the next case starts in silence.
        words();
    }
}

}  // namespace
}  // namespace plumora
