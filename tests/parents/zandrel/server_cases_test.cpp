#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "parents/zandrel/zandrel.h"
#include "platform/host/headless_host.h"
#include "support/promo_cases.h"

namespace plumora {
namespace {

struct PromoServer : testing::TestWithParam<PromoCase> {
    PromoSite site{GetParam()};
    HeadlessHost host{{.content = {.size = {512, 384}, .widestPicture = 850, .suffixes = {{"@2x", 1.5}}},
                       .resources = findResourceFolder().value(),
                       .documents = site.documents(),
                       .caFile = site.server().caFile()},
                      /*epoch=*/0};
    Platform& platform = host.platform();

    std::string shownPicture() const { return host.scene().empty() ? "" : host.scene().front().image; }

    std::string openedLink() {
        const auto log = host.takeLog();
        return log.empty() || log.back().entry.kind != JournalEntry::Kind::Open ? ""
                                                                                : log.back().entry.subject;
    }
};

TEST_P(PromoServer, LeavesTheRightTileAndNoOtherTrace) {
    const PromoCase& test = GetParam();
    Zandrel zandrel{platform, "Google Play", site.server().host()};
    std::vector<Duration> callbacks;
    zandrel.init(
        "plumora-free", [&] { callbacks.push_back(platform.timeline.now()); }, 1100ms);
    host.wait(11s);
    ASSERT_EQ(callbacks.size(), 1);
    EXPECT_GE(callbacks[0], test.titleAt);
    EXPECT_EQ(callbacks[0] == 10s, test.titleAt == 10s) << "only silence runs into the time-out";

    const PromoOption option = zandrel.selectWeightedOption().value();
    EXPECT_TRUE(zandrel.getImage(platform.stage.root(), option).exists());
    EXPECT_EQ(shownPicture(), test.tile);
    if (!test.tile.empty()) platform.links.open(option.promoURL);
    EXPECT_EQ(openedLink(), test.link);
    site.expectOnlyTheRightTraces();
}

INSTANTIATE_TEST_SUITE_P(, PromoServer, testing::ValuesIn(promoCases()), testing::PrintToStringParamName());

}  // namespace
}  // namespace plumora
