/*
 * Moves a band's colour by advancing the timeline tick by tick, with the count of timers showing
 * whether the morph has ended.
 */
#include "shell/band.h"

#include <gtest/gtest.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

constexpr Duration morphTick = 4ms;

class BandTest : public testing::Test {
protected:
    void waitTicks(int ticks) {
        rig.platform.timeline.advanceTo(rig.platform.timeline.now() + ticks * morphTick);
    }
    int timers() const { return rig.platform.timeline.census().timers; }

    PlatformRig rig;
    Layers layers{rig.root};
    Metrics metrics{rig.platform.screen};
    Band band{rig.platform.timeline, layers, metrics};
};

TEST_F(BandTest, EachColourComponentStepsOneUnitATickUntilItArrives) {
    band.morphTo(colors::pink);  // From the menu blue (54, 184, 234) to (255, 167, 213).
    waitTicks(17);
    EXPECT_EQ(band.lastRgb(), (Color{71, 167, 217}));
    // Red has the longest way, 255 - 54 = 201 ticks, so after 17 + 183 it is one short, while
    // green, done after 17, and blue, after 21, hold still.
    waitTicks(183);
    EXPECT_EQ(band.lastRgb(), (Color{254, 167, 213}));
    EXPECT_EQ(timers(), 1);
    waitTicks(1);
    EXPECT_EQ(band.lastRgb(), colors::pink);
    EXPECT_EQ(timers(), 0);
}

TEST_F(BandTest, AMorphToTheColourItAlreadyShowsEndsOnItsFirstTick) {
    band.morphTo(colors::menu);
    waitTicks(1);
    EXPECT_EQ(band.lastRgb(), colors::menu);
    EXPECT_EQ(timers(), 0);
}

}  // namespace
}  // namespace plumora
