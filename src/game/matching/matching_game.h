#pragma once

#include <memory>

#include "game/frame/game.h"
#include "game/matching/level.h"
#include "game/matching/level_order.h"
#include "game/rewards/celebration.h"

namespace plumora {

/// Both matching games, in both modes: level after level until the child leaves. Each won level earns a layer
/// of the music, and every fourth the balloons.
class MatchingGame : public Game {
public:
    explicit MatchingGame(GameFrame& frame);

    void start() override;
    void tick() override { level_->hints.tick(); }
    void trackCursor(Direction direction) override { level_->cursor.move(direction); }
    void pickTarget() override { level_->picking.MatchingTap(level_->cursor.targetCard()); }
    void leave() override;

private:
    void AddCards();
    void armLevel();

    void levelWon();
    void giveSmallReward();
    void showPraise();
    void closePraise(const Node& praise);
    void startNextCycle();

    GameFrame& frame_;
    Shell& shell_;
    LevelOrder levelOrder_;
    int currentBack_ = 0;
    int reward_ = 0;  ///< Levels won since the last celebration.
    Node homeGameButton_;
    std::unique_ptr<Level> level_;  ///< There is one whenever the clock runs or the lock is open.
    std::unique_ptr<Celebration> celebration_;
};

}  // namespace plumora
