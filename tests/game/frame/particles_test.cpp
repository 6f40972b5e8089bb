/*
 * Sets off confetti bursts on a test platform and watches the scene frame by frame, to check how
 * the particles move, when they are removed and what they are drawn over. The fixture counts
 * particles by their image name and timeline listeners by census. burst notes its time, and
 * fallUntilGone reports later removals relative to it, so a second burst restarts the frame count.
 */
#include "game/frame/particles.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr Vec2 middle{256, 192};

struct ParticlesTest : testing::Test, PlatformRig {
    ParticlesTest() {
        paint("resources/Images/confettiParticle.png", {4, 4}, Pixel{255, 255, 255, 255});
        paint("resources/Images/cover.png", {4, 4}, Pixel{0, 0, 0, 255});
    }

    std::vector<SceneNode> confetti() const {
        std::vector<SceneNode> seen = host.scene();
        std::erase_if(seen,
                      [](const SceneNode& node) { return node.image != "Images/confettiParticle.png"; });
        return seen;
    }
    int count() const { return static_cast<int>(confetti().size()); }
    int listeners() const { return platform.timeline.census().listeners; }

    /// The frames, counted from the latest burst, on which the number of particles went down, and by how
    /// much.
    std::vector<std::pair<int, int>> fallUntilGone() {
        std::vector<std::pair<int, int>> drops;
        // Gives up after ten drops, which is enough to show that particles went singly instead of
        // burst by burst.
        while (count() > 0 && drops.size() < 10) {
            const int before = count();
            host.wait(tickLength);
            const auto frame = static_cast<int>((platform.timeline.now() - burstAt) / tickLength);
            // Particles that go in the same frame make one entry: a whole burst appears as a
            // single drop of its full count.
            if (count() < before) drops.emplace_back(frame, before - count());
        }
        return drops;
    }
    void burst(Vec2 origin, BurstStyle style) {
        particles.newEmitter(origin, style);
        burstAt = platform.timeline.now();
    }

    Duration burstAt{};

    Node explosions = root.addGroup();
    Random random{7};
    // Declared after the group and the generator because it is built from them, and members are
    // initialised in the order of declaration.
    Particles particles{platform.timeline, explosions, random};
};

TEST_F(ParticlesTest, ThrownFromNearTheBottomTheyFirstRise) {
    const Vec2 nearTheBottom{256, 380};
    burst(nearTheBottom, bigBurst);
    host.wait(5 * tickLength);
    // A smaller y is higher on the screen.
    EXPECT_TRUE(std::ranges::any_of(confetti(),
                                    [&](const SceneNode& node) { return node.centre.y < nearTheBottom.y; }));
}

TEST_F(ParticlesTest, EachBurstFallsOffTheScreenAndGoesAsAWholeInAFrameOfItsOwn) {
    burst({256, 380}, bigBurst);
    burst({256, 380}, bigBurst);
    EXPECT_EQ(count(), 2 * bigBurst.count);

    const auto drops = fallUntilGone();
    // Had both bursts gone in the same frame, there would be one drop of twice the size.
    ASSERT_EQ(drops.size(), 2);
    EXPECT_LT(drops[0].first, drops[1].first);
    for (const auto& [frame, removed] : drops) {
        EXPECT_EQ(removed, bigBurst.count);
        EXPECT_THAT(frame, AllOf(Ge(124), Le(177)));
    }
}

TEST_F(ParticlesTest, LaterBurstsShareTheOneListenerUntilTheLastParticleIsGone) {
    // Taken before the first burst, as the count to which the listeners must return.
    const int idle = listeners();
    burst({100, 100}, bigBurst);
    host.wait(60 * tickLength);
    burst({400, 100}, smallBurst);
    EXPECT_EQ(listeners(), idle + 1);

    const auto drops = fallUntilGone();
    ASSERT_EQ(drops.size(), 2);
    // The older burst goes first, although the later one is smaller.
    EXPECT_EQ(drops[0].second, bigBurst.count);
    EXPECT_EQ(listeners(), idle);

    // After the listener has been given up, a new burst has to register it again.
    burst({256, 192}, smallBurst);
    EXPECT_EQ(listeners(), idle + 1);
}

TEST_F(ParticlesTest, ConfettiShowsInFrontOfALayerThatWasBroughtForwardMeanwhile) {
    burst(middle, smallBurst);
    // Added after the first burst, so it covers that one. The second burst must bring the earlier
    // particles forward too, which is why both bursts are counted behind the cover's place in the
    // list.
    root.addImage(Picture{"Images/cover.png", {512, 384}}).setPosition(middle);
    burst(middle, smallBurst);

    const std::vector<SceneNode> seen = host.scene();
    const auto cover = std::ranges::find(seen, "Images/cover.png", &SceneNode::image);
    ASSERT_NE(cover, seen.end());
    EXPECT_TRUE(std::all_of(seen.begin(), cover,
                            [](const SceneNode& n) { return n.image != "Images/confettiParticle.png"; }));
    EXPECT_EQ(std::count_if(cover, seen.end(),
                            [](const SceneNode& n) { return n.image == "Images/confettiParticle.png"; }),
              2 * smallBurst.count);
}

}  // namespace
}  // namespace plumora
