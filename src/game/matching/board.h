#pragma once

#include <vector>

#include "game/cards/card.h"
#include "game/facts/deck.h"
#include "game/frame/game_frame.h"
#include "game/matching/board_layouts.h"
#include "game/matching/match_rules.h"

namespace plumora {

/// How one card of a board is shown. Where it stands in the game is the board's `state.cards[index]`.
struct MatchCard {
    Card card;
    int index = 0;
    Vec2 slot;
    double initY = 0;  ///< The rest pose, which is the slot and a little jitter.
    double initRotation = 0;

    const Node& node() const { return card.node(); }
};

/// The cards of one level, as they lie on the screen, and where they stand in the game.
class Board {
public:
    Board(GameFrame& frame, const BoardLayout& layout, const CardBack& back);

    /// An early pick does not wait for the board to arrive.
    void finishSlide();
    void slideOut();

    CardState& stateOf(const MatchCard& card) { return state.cards[card.index]; }
    const CardState& stateOf(const MatchCard& card) const { return state.cards[card.index]; }

    void swapCardImage(MatchCard& card, Side side);
    /// Turns a card for a hint or a peek. `onSwapped` runs when the new side is in place.
    void turn(MatchCard& card, Side side, Callback onSwapped = {});
    /// Turns every free card that shows the other side.
    void turnAll(Side side, const Callback& onEachSwapped = {});

    /// For the cards' motions, which finish even when the child has left.
    Scope motions;
    /// For the rules and the input. It closes when the level is won or left.
    Scope rules;

    std::vector<MatchCard> cards;
    MatchState state;
    bool showAllCards = false;  ///< In show-me mode, and during a peek.

private:
    void deal(const DeckCard& dealt, Vec2 slot, Random& random);

    const CardBack back_;
    const bool isMemory_;
    Node cardGroup_;
    Task cardTrans_;
};

}  // namespace plumora
