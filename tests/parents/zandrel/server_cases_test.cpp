#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "support/player/routes.h"
#include "support/player/traces.h"
#include "support/promo_cases.h"

namespace plumora {
namespace {

/// From the end of the synchronisation until the title takes input.
constexpr Duration titleSequenceTime = 2705ms;

struct PromoServer : testing::TestWithParam<PromoCase> {
    /// The one picture that is not the title's own, if there is one.
    std::optional<SceneNode> tile() const {
        const std::set<std::string> own{"bgWide", "underlineWide", "playButtonColorLogo", "forParentsButton",
                                        "playArrow"};
        for (const SceneNode& node : player.scene()) {
            if (!own.contains(stemOf(node.image))) return node;
        }
        return std::nullopt;
    }

    PromoSite site{GetParam()};
    Player player{{.options = {"--documents", site.documents(), "--promo-host", site.server().host(),
                               "--ca-file", site.server().caFile()}}};
};

TEST_P(PromoServer, EndsOnAWorkingTitleAndLeavesNoOtherTrace) {
    const PromoCase& test = GetParam();
    player.waitForInput();
    const Duration titleAt = player.now() - titleSequenceTime;
    EXPECT_GE(titleAt, test.titleAt);
    EXPECT_LT(titleAt, test.titleAt == 10s ? 10s + tickLength : 10s) << "only silence runs into the time-out";

    const auto shown = tile();
    EXPECT_EQ(shown ? shown->image : "", test.tile);
    if (shown) {
        player.tap(shown->centre);
        passGate(player);
    }
    EXPECT_EQ(openedLinks(player), test.link.empty() ? Names{} : Names{test.link});

    tapWhenReady(player, "playArrow");
    EXPECT_EQ(stateName(player), "operation");
    site.expectOnlyTheRightTraces();
}

INSTANTIATE_TEST_SUITE_P(, PromoServer, testing::ValuesIn(promoCases()), testing::PrintToStringParamName());

TEST(EditionWithoutPromotions, AsksNoServer) {
    TlsServer server;
    Player player{
        {.options = {"--edition", "free-time", "--promo-host", server.host(), "--ca-file", server.caFile()}}};
    player.waitForInput();
    EXPECT_THAT(server.takeRequests(), testing::IsEmpty());
}

}  // namespace
}  // namespace plumora
