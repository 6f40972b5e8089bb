#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/http.h"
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

/// A server that once listed a name of the game's own, and failed to deliver it, must not be able to remove
/// what the game later sets aside under that name: the family's only copy of its settings, say.
TEST(PromoServerVisits, NeverRemoveWhatTheGameSetAside) {
    struct Case {
        std::string name;
        std::function<void(const TempFolder& documents)> damage;
    };
    const std::string torn = R"({"enableMusic": fal)";
    const std::vector<Case> cases = {
        // The game moves damaged settings aside itself as it launches.
        {"savedData.txt.damaged-1",
         [&](const TempFolder& documents) { documents.write("savedData.txt", torn); }},
        {"zandrelSettings.txt.damaged-1",
         [&](const TempFolder& documents) { documents.write("zandrelSettings.txt.damaged-1", torn); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        TlsServer server;
        const auto visit = [&](const std::vector<std::string>& listed) {
            server.serve("/zd/settings/plumora-free.js", {promoDocumentListing(listed)});
        };
        visit({name});
        server.serve("/zd/files/" + escapeUrlSegment(name), {"<h1>Not Found</h1>", 404});
        Player player{{.options = {"--promo-host", server.host(), "--ca-file", server.caFile()}}};
        player.waitForInput();

        damage(player.documents());
        visit({});
        player.relaunch();
        player.waitForInput();
        EXPECT_EQ(player.documents().read(name), torn);
    }
}

TEST(EditionWithoutPromotions, AsksNoServer) {
    TlsServer server;
    Player player{
        {.options = {"--edition", "free-time", "--promo-host", server.host(), "--ca-file", server.caFile()}}};
    player.waitForInput();
    EXPECT_THAT(server.takeRequests(), testing::IsEmpty());
}

}  // namespace
}  // namespace plumora
