#include <gtest/gtest.h>

#include "support/player/routes.h"
#include "support/player/traces.h"

namespace plumora {
namespace {

/// Every text of the rating window, the gate, the parents' menu and the choose screens, in turn.
std::vector<SceneNode> menuTextsOn(const std::string& platform) {
    Player player{{.options = {"--platform", platform},
                   .savedData = savedWith({{"appOpenNum", 4}, {"equationTimeLimit", 15}})}};
    std::vector<SceneNode> texts;
    const auto look = [&] {
        player.wait(5s);
        std::ranges::copy_if(player.scene(), std::back_inserter(texts),
                             [](const SceneNode& node) { return !node.text.empty(); });
    };
    look();
    player.tap(Vec2{10, 300});
    tapWhenReady(player, "forParentsButton");
    const std::vector<int> challenge = readChallenge(player);
    tapDigits(player, {challenge[0], challenge[1]});
    look();
    tapDigits(player, {challenge[2]});
    look();
    pressBack(player);
    tapWhenReady(player, "playArrow");
    chooseButton(player, 1);
    chooseButton(player, 1);
    look();
    return texts;
}

/// The Android face has blank room above its letters, so it is the foot of a text that tells where it stands.
double footOf(const SceneNode& text) {
    return text.centre.y + text.size.height / 2;
}

TEST(AndroidTexts, StandWhereTheyDoOnEveryOtherPlatform) {
    const auto usual = menuTextsOn("Linux");
    const auto android = menuTextsOn("Android");
    ASSERT_EQ(android.size(), usual.size());
    ASSERT_GT(usual.size(), 25);
    for (std::size_t index = 0; index < usual.size(); ++index) {
        SCOPED_TRACE(usual[index].text);
        EXPECT_GT(android[index].size.height, usual[index].size.height);
        EXPECT_NEAR(android[index].centre.x, usual[index].centre.x, 0.5);
        EXPECT_NEAR(footOf(android[index]), footOf(usual[index]), 4);
    }
}

}  // namespace
}  // namespace plumora
