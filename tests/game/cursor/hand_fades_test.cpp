#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/player/player.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

double handAlpha(const Player& player) {
    return player.sees("cursorHand") ? player.get("cursorHand").alpha : 0;
}

/// How much the hand's fade slows down over its first ticks: the change of its second tick over that of its
/// first. An even fade keeps its pace; one that eases out loses most of it at once.
double slowingOfFade(Player& player, bool fadingIn) {
    player.waitUntil([&] { return fadingIn ? handAlpha(player) > 0 : handAlpha(player) < 1; });
    double alphas[3] = {handAlpha(player)};
    for (int tick = 1; tick < 3; ++tick) {
        player.wait(tickLength);
        alphas[tick] = handAlpha(player);
    }
    return (alphas[2] - alphas[1]) / (alphas[1] - alphas[0]);
}

TEST(PlayCursor, TheHandEasesOutOfItsFadesButInTheSpeedChallenge) {
    for (const GameKind kind : {GameKind::NumbersToEquations, GameKind::Quiz, GameKind::FlashCardPractice,
                                GameKind::FlashCardTimed}) {
        Player player{{.options = {"--store", "Amazon FTV"}}};
        chooseGame(player, {.kind = kind, .mode = PlayMode::Memory});
        const auto keepsItsPace = [&](bool fadingIn) {
            const double slowing = slowingOfFade(player, fadingIn);
            const auto where = testing::Message() << static_cast<int>(kind) << (fadingIn ? " in" : " out");
            if (kind == GameKind::FlashCardTimed) {
                EXPECT_NEAR(slowing, 1, 0.05) << where;
            } else {
                EXPECT_LT(slowing, 0.75) << where;
            }
        };
        keepsItsPace(true);
        player.waitForInput();
        player.wait(500ms);
        player.press("select");
        keepsItsPace(false);
    }
}

}  // namespace
}  // namespace plumora
