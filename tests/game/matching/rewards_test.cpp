/*
 * Follows what a won level brings: a further layer of music after each of the first three, and
 * after the fourth a celebration with balloons, drums and a picture, from which play resumes with
 * one layer. reachCelebration() restarts the watch at the fourth win, so times in the celebration
 * tests count from there until a test restarts it.
 */
#include "game/matching/match.h"
#include "shell/sound/clips.h"

namespace plumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The volumes of drums, bass, triangle and instrument; -1 for one that is not running.
std::vector<double> layerVolumes(const Player& player) {
    std::vector<double> volumes;
    for (const int channel : {6, 2, 3, 4})
        volumes.push_back(player.channel(channel).value_or(Mixer::Playing{.volume = -1}).volume);
    return volumes;
}

void reachCelebration(Match& game) {
    game.matcher.winLevels(3);
    // winLevel() leaves the reward still to come, unlike winLevels().
    game.matcher.winLevel();
    game.startWatch();
}

TEST(LevelReward, EachLevelEarnsALayerOfTheMusicAndTheFourthStartsItOver) {
    Match game{PlayMode::ShowMe};
    // A layer not yet earned runs at volume 0 rather than standing still; the fifth row equals the
    // first.
    const std::vector<double> volumes[]{{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}, {1, 0, 0, 0}};
    for (const auto& expected : volumes) {
        EXPECT_EQ(layerVolumes(game), expected);
        EXPECT_FALSE(game.channel(1));
        game.matcher.winLevels(1);
    }
    // The loop wins five levels: four bring the clap, the fourth the crowd instead.
    EXPECT_THAT(game.heard("soundShortClap"), SizeIs(4));
    EXPECT_THAT(game.heard("crowdAmazed"), SizeIs(1));
}

TEST(Celebration, RunsItsCourseWhenNothingIsPopped) {
    Match game{PlayMode::Memory};
    reachCelebration(game);
    EXPECT_THAT(game.findAll("balloon"), SizeIs(testing::AllOf(testing::Ge(10), testing::Le(30))));
    EXPECT_THAT(game.timeOf([&] { return game.sees("popThoseBalloons"); }), isAbout(2001));
    game.waitUntil([&] { return !game.sees("balloon"); });
    EXPECT_THAT(game.timesOf("popThoseBalloons1"), ElementsAre(isAbout(2000)));
    EXPECT_THAT(game.timesOf("drumroll"), ElementsAre(isAbout(4300)));
    // The wait above ended as the last balloon went, so the watch now shows that moment.
    EXPECT_THAT(game.timesOf("drumFinish"), ElementsAre(isAbout(game.watch())));
    EXPECT_EQ(game.channel(24).value().volume, 0);

    game.startWatch();
    game.waitTill(3s);
    EXPECT_TRUE(game.sees("youreDoingGreat"));
    EXPECT_THAT(layerVolumes(game), testing::Each(-1));
    // The last 550 ms are the arming of the newly dealt cards.
    EXPECT_THAT(game.timeOfInput(), isAbout(1700 + 3550 + 400 + 550));
    for (const char* sound : {"youreDoingGreat", "victoryMusic", "applause"})
        EXPECT_THAT(game.timesOf(sound), ElementsAre(1700)) << sound;
    EXPECT_FALSE(game.sees("youreDoingGreat") || game.channel(11));
}

TEST(Celebration, CountsEveryPopOnceAndEndsWithTheLast) {
    for (const auto& build : {std::vector<std::string>{}, remote, controller}) {
        Match game{PlayMode::ShowMe, build};
        reachCelebration(game);
        const int balloons = static_cast<int>(game.findAll("balloon").size());
        game.matcher.enjoyReward();

        std::vector<Player::Heard> counts = game.heard();
        // Channel 4 also carries a layer of the music, so the channel alone does not tell a count;
        // the name sorts the music out.
        std::erase_if(counts, [](const auto& one) {
            return one.sound.starts_with("matching") || (one.channel != 4 && one.channel != 5);
        });
        ASSERT_THAT(counts, SizeIs(balloons));
        for (int pop = 0; pop < balloons; ++pop) {
            // The fifth pop, index 4, says five on channel 4, and the sixth says six on channel 5.
            EXPECT_EQ(counts[pop].sound, stemOf(clips::gameNumSounds(pop + 1).file()));
            EXPECT_EQ(counts[pop].channel, 4 + pop % 2);
        }
        EXPECT_EQ(game.heard("drumFinish").at(0).time, counts.back().time + tickLength);
    }
}

TEST(Celebration, EvenTheBackKeyPopsButNotTheConsolesOwnKeyNorAnyBeforeTheFlight) {
    for (const auto& [build, popsByMenuKey] : {std::pair{remote, 1}, {controller, 0}}) {
        Match game{PlayMode::ShowMe, build};
        reachCelebration(game);
        game.waitTill(4s);
        game.press("buttonA");
        // The balloons do not fly yet at 4 s, so the key is lost.
        EXPECT_THAT(game.heard("one"), IsEmpty());
        game.waitTill(7s);
        game.press("back");
        game.press("menu");
        EXPECT_THAT(game.heard("one"), SizeIs(1));
        EXPECT_THAT(game.heard("two"), SizeIs(popsByMenuKey));
        game.wait(2s);
        // The pop used up the back key, which must not leave the game as well.
        EXPECT_EQ(game.state(), ScreenState::Game);
    }
}

}  // namespace
}  // namespace plumora
