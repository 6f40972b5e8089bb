#pragma once

#include <deque>

#include "game/matching/board_cursor.h"
#include "game/matching/hints.h"

namespace plumora {

/// Judges the picks two by two, in the order they were made, however much their motions overlap.
class PairCheck {
public:
    PairCheck(GameFrame& frame, Board& board, Hints& hints, BoardCursor& cursor, Callback onLastPair)
        : frame_(frame), board_(board), hints_(hints), cursor_(cursor), onLastPair_(std::move(onLastPair)) {}

    void add(MatchCard& card);
    /// The latest pick, if it is the first of its pair and so still lacks a partner.
    MatchCard* lonePick() const { return chosen_.size() % 2 == 1 ? chosen_.back() : nullptr; }

    /// Called once for each pick, when its motion has ended.
    void CheckForMatch();

private:
    MatchCard& takeOldestPick();

    void cardWinHop(MatchCard& first, MatchCard& second);
    void burstPair(const MatchCard& first, const MatchCard& second);

    void rejectPair(MatchCard& first, MatchCard& second);
    void ShowBack(MatchCard& card);

    GameFrame& frame_;
    Board& board_;
    Hints& hints_;
    BoardCursor& cursor_;
    Callback onLastPair_;
    std::deque<MatchCard*> chosen_;
    int turnedNum_ = 0;   ///< Picks whose motion has ended since the last judgement.
    int correctNum_ = 0;  ///< Pairs found.
};

}  // namespace plumora
