#pragma once

#include "game/cards/card.h"
#include "platform/core/random.h"
#include "platform/time/scope.h"

namespace plumora {

/// One half of a card's turn.
inline constexpr Duration timeToFlip = 50ms;
inline constexpr double edgeOnScale = 0.01;

/// A picked card pops out to the first scale and is held at the second until it is judged.
inline constexpr double poppedScale = 1.5;
inline constexpr double liftedScale = 1.15;

inline constexpr Tween narrowToEdge{.xScale = edgeOnScale, .time = timeToFlip};

/// Widens a card from its edge to its full width.
void unfoldCard(Scope& scope, const Node& card, Callback onUnfolded = {});
/// Narrows a card to its edge, lets `swapSides` change what it shows, and unfolds it.
void turnCard(Scope& scope, const Node& card, Callback swapSides, Callback onTurned = {});

/// A jump for joy, which ends a little lower than it began.
void hopCard(Scope& scope, const Node& card, Callback onLanded = {});
/// A wrong card falls off the screen, spinning.
void tumbleCard(Scope& scope, const Node& card, Random& random);

/// Makes a waiting card bob and rock, on top of its neighbours.
class CardFloat {
public:
    explicit CardFloat(Scope& owner) : scope_(&owner) {}

    /// Takes over from the card that floated before. The card must outlive the float.
    void start(Card& card, double initY);
    void stop() { scope_.clear(); }

private:
    void cardFloat();

    Scope scope_;
    Card* card_ = nullptr;
    double initY_ = 0;
};

}  // namespace plumora
