#pragma once

#include <array>
#include <string>

#include "game/facts/fact.h"

namespace plumora {

/// The numbers on the two answer cards: the answer and a near miss, in random order.
std::array<int, 2> drawAnswerCards(Fact question, Random& random);

/// Thirty generous seconds: each lasts a ninth longer than a real one, and the time is up when 1 is reached.
class Countdown {
public:
    void tick() { totalTimeNum_ -= stepPerFrame; }
    bool isUp() const { return totalTimeNum_ <= second; }
    /// "0:29".
    std::string text() const;

private:
    static constexpr int second = 1000;
    static constexpr int stepPerFrame = 15;

    int totalTimeNum_ = 30 * second;
};

/// Points and counts. The longer a streak of right answers, the more each is worth.
struct SpeedScore {
    int correctAnswersInARow = 0;
    int totalScore = 0;
    int totalCorrect = 0;
    int totalEquations = 0;

    /// Returns the points won.
    int addRight();
    void addWrong();
    /// "Correct!", "2 in a row!" ...
    std::string streakText() const;
};

}  // namespace plumora
