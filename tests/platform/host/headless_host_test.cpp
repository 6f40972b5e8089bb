/*
 * Checks that the headless host's random seed comes from a fixed epoch plus virtual time, and that
 * network answers arrive during a wait.
 */
#include <gtest/gtest.h>

#include "support/platform_rig.h"

namespace plumora {
namespace {

TEST(HeadlessHost, ChanceFollowsFromTheEpochAndTheVirtualClock) {
    PlatformRig rig;
    EXPECT_EQ(rig.platform.random.unit(), Random{PlatformRig::epoch}.unit());
    rig.host.wait(2999ms);
    rig.platform.random.seedFromClock();
    // Only whole seconds count: 2999 ms adds 2 to the seed.
    EXPECT_EQ(rig.platform.random.unit(), Random{PlatformRig::epoch + 2}.unit());
}

TEST(HeadlessHost, ARequestIsAnsweredWhileItWaits) {
    PlatformRig rig;
    bool failed = false;
    rig.platform.http.get(rig.scope, "https://127.0.0.1:1/", 100,
                          [&](const HttpResponse& response) { failed = response.networkError; });
    rig.host.wait(30s);
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace plumora
