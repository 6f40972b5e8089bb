#pragma once

#include <vector>

#include "support/player/card_reading.h"

namespace plumora {

/// The child at its best: it makes a move that leads on, from whatever state the wild moves have left. Games
/// and choose screens are played by touch, or on a cursor build by keys alone.
class Solver {
public:
    Solver(Player& player, Random& random) : player_(player), random_(random) {}

    void move();

private:
    void moveOnTitle();
    void moveAtGate();
    void moveOnChooseScreen();
    void moveInGame();
    void matchCard();
    void answer(int value, const std::vector<SeenCard>& cards);
    void answerQuiz();
    void answerSpeedCard();
    void masterCard();
    void popBalloon();
    void replay();

    void remember(std::vector<SeenCard>& cards);
    /// Taps `goal`, or steers the hand there over the other `stops` and selects.
    void pick(const SceneNode& goal, const std::vector<SeenCard>& stops);
    void tapAny(std::string_view name);

    Player& player_;
    Random& random_;
    std::vector<SeenCard> memory_;  ///< The board as it was last seen, with every face that was ever up.
};

}  // namespace plumora
