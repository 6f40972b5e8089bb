#pragma once

#include <optional>
#include <vector>

#include "support/player/card_reading.h"

namespace plumora {

/// Plays a matching game in either mode, by touch or on a cursor build by keys alone. It knows only the faces
/// that it has seen, and a card goes by the place where it lies.
class MatchingPlayer {
public:
    explicit MatchingPlayer(Player& player) : player_(player) {}

    /// Waits until a board has arrived and takes picks, and gives its cards in reading order.
    std::vector<SeenCard> waitForBoard();
    /// The card that lies nearest to a point.
    SeenCard cardAt(Vec2 place) const;
    SeenCard cardUnderHand() const;

    /// Taps the card, or steers the hand there and selects. When the arrows do not lead there, the card
    /// under the hand has to do. Gives the place of the card that was picked.
    Vec2 pick(Vec2 place);

    /// From a board with no pick waiting to the moment its last pair bursts.
    void winLevel();
    /// From a won level to the next board, popping the balloons if there are any.
    void enjoyReward();
    void winLevels(int count);

private:
    void steerTo(Vec2 place);
    void playTurn();
    SeenCard turnUp(const std::optional<SeenCard>& first);
    const SeenCard& choose(const std::optional<SeenCard>& first);
    void popOneBalloon();

    Player& player_;
    Random random_{1};
    std::vector<SeenCard> memory_;  ///< The cards still on the board.
};

/// Whether two points are the same card's place. A card strays from it only a little, as it floats or hops.
bool isSamePlace(Vec2 one, Vec2 other);

}  // namespace plumora
