#pragma once

#include <vector>

#include "drills/speed/ready_go.h"
#include "drills/speed/speed_hud.h"
#include "drills/speed/speed_rules.h"
#include "drills/speed/speed_table.h"
#include "game/frame/game.h"

namespace plumora {

/// As many facts as possible, with two answers each to pick from, before the countdown runs out.
class SpeedGame : public Game {
public:
    explicit SpeedGame(GameFrame& frame);

    void start() override;
    void tick() override;
    void trackCursor(Direction direction) override;
    void pickTarget() override { StackTapTimed(currentCardSelected_); }
    void leave() override;

private:
    void go();
    void startClock();

    void FlipCardTimed();
    void openQuestion();
    void StackTapTimed(int side);
    void rewardPick(int side);
    void rejectPick(int side);
    void nextQuestion();

    void timeUp();
    void endGameTimed();
    void showScore();

    GameFrame& frame_;
    Shell& shell_;
    Scope whileTimeLeft_;     ///< For all that opens the lock or takes a pick.
    std::vector<Fact> pile_;  ///< A ring: the question is its first fact.
    Node layer_;
    SpeedTable table_;
    SpeedHud hud_;
    ReadyGo readyGo_;
    Countdown countdown_;
    SpeedScore score_;
    std::array<int, 2> answers_{};
    bool awaitsPick_ = false;
    int currentCardSelected_ = 0;
};

}  // namespace plumora
