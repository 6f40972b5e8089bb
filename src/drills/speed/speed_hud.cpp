/*
 * Builds the score plate and the timer inside one hidden group, so that a single tween can fade
 * both in. The timer has a subgroup of its own, which lets it shake while the score stands still.
 */
#include "drills/speed/speed_hud.h"

#include "drills/score_box.h"
#include "shell/band.h"
#include "shell/motions.h"

namespace plumora {
namespace {

constexpr Vec2 scorePosition{halfW, Band::underlinePositionMid - 165};
constexpr double scorePulseScale = 1.3;

constexpr Picture timerBox{"Images/timerBox.png", {80, 32}};
constexpr Picture timerIcon{"Images/timerIcon.png", {16, 24}};
// The box is 80 by 32, so a centre 40 left of the safe corner and 30 below it puts the right edge
// flush with the corner and the top 14 beneath it.
constexpr Vec2 timerCornerOffset{-40, 30};
constexpr Shake alarmShake{.reach = 2, .swings = 26};

}  // namespace

SpeedHud::SpeedHud(Scope& scope, const Node& parent, const Fonts& fonts, const Metrics& metrics)
    : scope_(scope), group_(parent.addGroup().hide()) {
    group_.addImage(scoreBoxPicture).setPosition(scorePosition);
    totalScoreText_ = group_.addText("0", fonts.dimbo(37)).setTint(pointsGold);
    totalScoreText_.setPosition(scorePosition + Vec2{0, figuresDrop});

    const Vec2 timer = metrics.safeTopRight + timerCornerOffset;
    timerGroup_ = group_.addGroup();
    timerGroup_.addImage(timerBox).setPosition(timer);
    timerGroup_.addImage(timerIcon).setPosition(timer + Vec2{-23, 0});
    timerText_ = timerGroup_.addText("0:00", fonts.dimbo(27)).setPosition(timer + Vec2{10, figuresDrop});
}

void SpeedHud::fadeInOver(Duration time) const {
    scope_.tween(group_, fadeIn(time));
}

void SpeedHud::showScore(int totalScore) const {
    scope_.tween(totalScoreText_.setText(std::to_string(totalScore)), swell(scorePulseScale));
    // Waits for two `popTime`s, then brings the swollen figures back to their normal scale.
    scope_.tween(totalScoreText_, {.scale = 1, .time = popTime, .delay = 2 * popTime});
}

void SpeedHud::ring() const {
    shake(scope_, timerGroup_, alarmShake);
}

}  // namespace plumora
