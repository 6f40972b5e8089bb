#pragma once

#include "game/cards/card_motions.h"
#include "game/matching/pair_check.h"

namespace plumora {

/// Takes the child's picks and shows them. Touches do not wait for the input lock, so picks may overlap.
class Picking {
public:
    Picking(GameFrame& frame, Board& board, Hints& hints, BoardCursor& cursor, PairCheck& pairCheck);

    /// Does nothing for a card that cannot be picked just now.
    void MatchingTap(MatchCard& card);

private:
    void settlePartner(const MatchCard& partner);

    void turnOver(MatchCard& card, bool isFirst);
    void popFace(MatchCard& card, bool isFirst);
    void holdUp(MatchCard& card, bool isFirst);

    void lift(MatchCard& card, bool isFirst);
    void lower(MatchCard& card);

    void floatIfAlone(MatchCard& card);

    GameFrame& frame_;
    Board& board_;
    Hints& hints_;
    BoardCursor& cursor_;
    PairCheck& pairCheck_;
    CardFloat floater_;
};

}  // namespace plumora
