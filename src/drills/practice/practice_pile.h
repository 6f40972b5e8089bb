#pragma once

#include <optional>
#include <vector>

#include "drills/pile_pose.h"
#include "drills/practice/pile_order.h"
#include "game/cards/card.h"
#include "game/cards/card_motions.h"
#include "game/frame/game_frame.h"

namespace plumora {

/// The pile of flash cards and its four moves. One move runs at a time; each returns how long it takes.
class PracticePile {
public:
    PracticePile(GameFrame& frame, const Node& parent, const Callback& onTopCardPressed);

    int numCardsInStack() const { return static_cast<int>(facts_.size()); }
    const PileOrder& order() const { return order_; }
    Vec2 handSpot() const;

    /// Fades the shown cards in. Returns when the top one begins to.
    Duration deal();

    Duration turnTop();
    Duration nextCard();
    Duration previousCard();
    Duration masterTop();

private:
    Card& top() { return cards_[order_.top()]; }
    PilePose poseOf(int height) const;
    /// Shows the cards in their slots, with `atBottom` in place of the bottom one.
    void layOut(std::optional<int> atBottom = {});
    void beginMove();

    void showEquation();
    void showAnswer();
    void slideOn();
    void tuckUnder();
    void fetchPrevious(Duration wait);
    void dropOnTop();
    void flyOff();

    GameFrame& frame_;
    SoundBank& sounds_;
    Scope& scope_;
    std::vector<Fact> facts_;
    PileOrder order_;
    Node cardGroup_;
    std::vector<Card> cards_;
    bool showsAnswer_ = false;  ///< Only the top card ever does.
    CardFloat floater_;
};

}  // namespace plumora
