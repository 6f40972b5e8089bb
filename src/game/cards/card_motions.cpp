/*
 * Builds card movements from tweens linked by their completion callbacks, plus a bob that is
 * worked out frame by frame. The callbacks copy the node handle but refer to the scope, which must
 * therefore outlive the tweens it runs.
 */
#include "game/cards/card_motions.h"

#include <cmath>

namespace plumora {
namespace {

constexpr Duration halfHopTime = 150ms;
constexpr double hopRise = 20;
constexpr double hopDrop = 25;

constexpr Duration tumbleTime = 500ms;
constexpr double tumbleEndY = 800;
constexpr int widestTumbleDegrees = 400;

constexpr double floatRange = 5;
constexpr double floatFramesPerRadian = 30;
constexpr double rotationRange = 0.06;
constexpr double rotationRate = 40;

}  // namespace

void unfoldCard(Scope& scope, const Node& card, Callback onUnfolded) {
    card.setScale({edgeOnScale, 1});
    scope.tween(card, {.scale = 1, .time = timeToFlip}, std::move(onUnfolded));
}

void turnCard(Scope& scope, const Node& card, Callback swapSides, Callback onTurned) {
    scope.tween(card, narrowToEdge,
                [&scope, card, swapSides = std::move(swapSides), onTurned = std::move(onTurned)] {
                    // Runs while the card is 0.01 wide, so the change of side is not seen.
                    swapSides();
                    unfoldCard(scope, card, onTurned);
                });
}

void hopCard(Scope& scope, const Node& card, Callback onLanded) {
    scope.tween(
        card, {.y = card.y() - hopRise, .time = halfHopTime}, [&scope, card, onLanded = std::move(onLanded)] {
            // Reads `y` afresh at the top of the hop: from 100 the card rises to 80 and lands at
            // 105.
            scope.tween(card, {.y = card.y() + hopDrop, .time = halfHopTime, .ease = Ease::InExpo}, onLanded);
        });
}

void tumbleCard(Scope& scope, const Node& card, Random& random) {
    const int degrees = random.between(-widestTumbleDegrees, widestTumbleDegrees);
    scope.tween(card, {.y = tumbleEndY, .rotation = degrees, .time = tumbleTime, .ease = Ease::InExpo},
                [card] { card.hide(); });
}

void CardFloat::start(Card& card, double initY) {
    card_ = &card;
    initY_ = initY;
    scope_.everyFrame([this] { cardFloat(); });
}

void CardFloat::cardFloat() {
    const int frame = ++card_->frame;
    const Node& card = card_->node();
    // The height is set from `initY_`, so it swings by 5 either way without drifting, once in
    // about 188 frames. The rotation is added to frame by frame instead; its small steps sum to a
    // swing of about 2.4 degrees (0.06 x 40) over some 251 frames.
    card.setY(initY_ + floatRange * std::sin(frame / floatFramesPerRadian))
        .setRotation(card.rotation() + rotationRange * std::cos(frame / rotationRate))
        .toFront();
}

}  // namespace plumora
