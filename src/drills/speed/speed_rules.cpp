/*
 * Does the arithmetic of the timed quiz, apart from any display: which two numbers to offer, how
 * the clock reads and what a streak earns.
 */
#include "drills/speed/speed_rules.h"

#include "drills/clock_text.h"
#include "drills/wrong_answers.h"

namespace plumora {
namespace {

constexpr int pointsPerStreakStep = 100;

}  // namespace

std::array<int, 2> drawAnswerCards(Fact question, Random& random) {
    const int miss =
        random.pick(question.sign == Sign::Times ? tableMisses(question, 1) : nearMisses(question, 1));
    return random.oneIn(2) ? std::array{miss, question.value()} : std::array{question.value(), miss};
}

std::string Countdown::text() const {
    // Rounds down: 1005 still reads "0:01", and the next tick, 990, counts as up and reads "0:00".
    const int seconds = isUp() ? 0 : totalTimeNum_ / second;
    return std::to_string(seconds / 60) + ":" + twoDigits(seconds % 60);
}

int SpeedScore::addRight() {
    ++totalEquations;
    ++totalCorrect;
    // The streak is raised before it multiplies, so three right answers running earn 100, 200 and
    // 300.
    const int points = pointsPerStreakStep * ++correctAnswersInARow;
    totalScore += points;
    return points;
}

void SpeedScore::addWrong() {
    ++totalEquations;
    correctAnswersInARow = 0;
}

std::string SpeedScore::streakText() const {
    return correctAnswersInARow == 1 ? "Correct!" : std::to_string(correctAnswersInARow) + " in a row!";
}

}  // namespace plumora
