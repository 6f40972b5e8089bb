#pragma once

#include "game/matching/picking.h"

namespace plumora {

/// One board and all that plays on it. When it goes, nothing of it is left.
struct Level {
    Level(GameFrame& frame, const BoardLayout& layout, const CardBack& back, Callback onWon)
        : board(frame, layout, back),
          hints(frame, board),
          cursor(frame.cursor, frame.shell.screen, frame.shell.sounds, frame.shell.variant.isCursorBuild(),
                 board, layout.cursorRules),
          pairCheck(frame, board, hints, cursor, std::move(onWon)),
          picking(frame, board, hints, cursor, pairCheck) {}

    Board board;
    Hints hints;
    BoardCursor cursor;
    PairCheck pairCheck;
    Picking picking;
};

}  // namespace plumora
