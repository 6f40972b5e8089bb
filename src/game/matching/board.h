#pragma once

#include <vector>

#include "game/cards/card.h"
#include "game/facts/deck.h"
#include "game/frame/game_frame.h"
#include "game/matching/board_layouts.h"

namespace plumora {

enum class Side { Back, Face };

struct MatchCard {
    Card card;
    CardFace name;
    int pair = 0;
    Vec2 slot;
    double initY = 0;  ///< The rest pose, which is the slot and a little jitter.
    double initRotation = 0;

    Side side = Side::Back;
    bool armed = false;     ///< It has lain down and would take a touch.
    bool flipping = false;  ///< It is being turned other than by a pick.
    bool picked = false;    ///< It waits to be judged.
    bool removing = false;  ///< Its pair is found.

    const Node& node() const { return card.node(); }
    bool isFree() const { return !picked && !removing; }
    bool canBePicked() const { return armed && !flipping && isFree(); }
};

/// The cards of one level, as they lie on the screen.
class Board {
public:
    Board(GameFrame& frame, const BoardLayout& layout, const CardBack& back);

    /// An early pick does not wait for the board to arrive.
    void finishSlide();
    void slideOut();

    void swapCardImage(MatchCard& card, Side side) const;
    /// Turns a card for a hint or a peek. `onSwapped` runs when the new side is in place.
    void turn(MatchCard& card, Side side, Callback onSwapped = {});
    /// Turns every free card that shows the other side.
    void turnAll(Side side, const Callback& onEachSwapped = {});

    /// For the cards' motions, which finish even when the child has left.
    Scope motions;
    /// For the rules and the input. It closes when the level is won or left.
    Scope rules;

    std::vector<MatchCard> cards;
    bool showAllCards = false;  ///< In show-me mode, and during a peek.

private:
    void deal(const DeckCard& dealt, Vec2 slot, Random& random);

    const CardBack back_;
    const bool isMemory_;
    Node cardGroup_;
    Task cardTrans_;
};

}  // namespace plumora
