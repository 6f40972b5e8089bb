#pragma once

#include <optional>

#include "game/frame/game_frame.h"
#include "game/rewards/report_card.h"

namespace plumora {

/// The screen that the drills end on: their result, with the ways to replay, go home or go back.
class ScoreScreen {
public:
    ScoreScreen(GameFrame& frame, const GameResult& result);

    /// Fades the screen and its music out. Its pending steps have ended with the game's `play` scope.
    void goodJobSequenceClose();

private:
    void addButtons();

    void present(const PercentResult& result);
    void startCount();
    void countUp();
    void finale();
    void playPercentageVO();

    void present(const MasteredResult& result);
    void landReport();

    /// Brings the music and then `verdict`, once the burst has rung out.
    void scheduleOvation(Callback verdict);

    GameFrame& frame_;
    Shell& shell_;
    Node buttons_;
    Node finalScoreGroup_;
    std::optional<PercentReport> report_;
    PercentResult result_;
    int currentScorePercent_ = 0;
    Task counting_;
};

}  // namespace plumora
