#pragma once

#include <deque>

#include "game/facts/game_selection.h"
#include "game/matching/board_layouts.h"

namespace plumora {

/// Which layout each level of a game gets: all of them once, tier by tier, and after that any.
class LevelOrder {
public:
    LevelOrder(const GameSelection& selection, Random& random);

    const BoardLayout& next();

private:
    void decideLevelOrder();

    Random& random_;
    int mostCards_;
    std::deque<const BoardLayout*> levelOrder_;
};

}  // namespace plumora
