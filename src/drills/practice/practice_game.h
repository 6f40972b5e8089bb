#pragma once

#include "drills/practice/practice_controls.h"
#include "drills/practice/practice_pile.h"
#include "game/frame/game.h"

namespace plumora {

/// Flash cards at the child's own pace: turn them, leaf through them, and put away the ones that are
/// mastered.
class PracticeGame : public Game {
public:
    explicit PracticeGame(GameFrame& frame);

    void start() override;
    void trackCursor(Direction direction) override;
    void pickTarget() override { press(currentCardSelected_); }
    void leave() override;

private:
    void press(PracticeItem item);
    Duration runStep(PracticeItem item);
    Duration masterCard();
    void endStep();
    Vec2 handSpot() const;
    void endGamePractice();

    GameFrame& frame_;
    Node layer_;
    PracticePile pile_;
    PracticeControls controls_;
    PracticeItem currentCardSelected_ = PracticeItem::Correct;
};

}  // namespace plumora
