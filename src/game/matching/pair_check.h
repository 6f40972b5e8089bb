#pragma once

#include "game/matching/board_cursor.h"
#include "game/matching/hints.h"

namespace plumora {

/// Shows what the rules make of each pair: a match hops and bursts, a mismatch settles or turns back.
class PairCheck {
public:
    PairCheck(GameFrame& frame, Board& board, Hints& hints, BoardCursor& cursor, Callback onLastPair)
        : frame_(frame), board_(board), hints_(hints), cursor_(cursor), onLastPair_(std::move(onLastPair)) {}

    /// The latest pick, if it is the first of its pair and so still lacks a partner.
    MatchCard* lonePick() const;

    /// Called once for each pick, when its motion has ended.
    void CheckForMatch();

private:
    void cardWinHop(MatchCard& first, MatchCard& second);
    void burstPair(const MatchCard& first, const MatchCard& second);

    void rejectPair(MatchCard& first, MatchCard& second);
    void ShowBack(MatchCard& card);

    GameFrame& frame_;
    Board& board_;
    Hints& hints_;
    BoardCursor& cursor_;
    Callback onLastPair_;
};

}  // namespace plumora
