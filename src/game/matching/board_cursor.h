#pragma once

#include "game/matching/board.h"

namespace plumora {

/// Which card of the board the hand points at.
class BoardCursor {
public:
    /// On a touch build there is no hand, and it opens the lock by itself.
    BoardCursor(const PlayCursor& hand, ScreenControl& screen, SoundBank& sounds, bool isCursorBuild,
                Board& board, CursorRules rules);

    MatchCard& targetCard() { return board_.cards[currentCardSelected_]; }
    void move(Direction direction);
    /// On a cursor build, brings the hand back on the first free card after `delay`, and opens the lock.
    void showCursorAfter(Duration delay);

private:
    void showCursor();

    const PlayCursor& hand_;
    ScreenControl& screen_;
    SoundBank& sounds_;
    const bool isCursorBuild_;
    Board& board_;
    CursorRules rules_;
    int currentCardSelected_ = 0;
};

}  // namespace plumora
