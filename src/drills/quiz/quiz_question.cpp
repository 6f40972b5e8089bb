/*
 * Draws the quiz's questions and the three values on the cards. decideEquation adds a fact that
 * has not been asked yet; decideChoices picks a way of finding wrong values by the kind of
 * question, then orders the cards.
 */
#include "drills/quiz/quiz_question.h"

#include <algorithm>
#include <cstdlib>

#include "drills/wrong_answers.h"
#include "shell/randomize_table.h"

namespace plumora {
namespace {

constexpr int largeDivisionReach = 20;

// The list is taken by value, so the caller's stays whole. It must hold at least one value besides
// the taken one.
int pickOtherThan(int taken, std::vector<int> values, Random& random) {
    std::erase(values, taken);
    return random.pick(values);
}

QuizChoices productChoices(Fact question, Random& random) {
    std::vector<int> misses = tableMisses(question, numChoices - 1);
    std::erase_if(misses, [](int value) { return value > highestValue; });
    const int first = random.pick(misses);
    return {question.value(), first, pickOtherThan(first, misses, random)};
}

/// One wrong value is anywhere near; the other shares its last digit with that one or with the answer.
QuizChoices largeDivisionChoices(Fact question, Random& random) {
    const int answer = question.value();
    std::vector<int> misses = nearMisses(question, largeDivisionReach);
    const int first = random.pick(misses);
    // Keeps values exactly 10 away from the answer or from the first miss. With answer 24 and
    // first miss 31, these can be 14, 34, 21 and 41. The first miss may itself pass, hence
    // pickOtherThan.
    std::erase_if(misses,
                  [=](int value) { return std::abs(value - answer) != 10 && std::abs(value - first) != 10; });
    return {answer, first, pickOtherThan(first, misses, random)};
}

QuizChoices smallDivisionChoices(Fact question, Random& random) {
    const int first = random.pick(nearMisses(question, 1));
    return {question.value(), first, pickOtherThan(first, nearMisses(question, 2), random)};
}

QuizChoices drawChoices(Fact question, Random& random) {
    if (question.sign == Sign::Times) return productChoices(question, random);
    // 20 divided by 5 is small; 21 divided by 3 and 20 divided by 10 are large.
    const bool isLarge = question.first > 20 || question.second > 9;
    return isLarge ? largeDivisionChoices(question, random) : smallDivisionChoices(question, random);
}

}  // namespace

Fact decideEquation(const GameSelection& selection, std::vector<Fact>& equations, Random& random) {
    // Draws again until the fact is new, so the selection must offer more different facts than
    // have been asked already.
    while (true) {
        const Fact fact = drawFact(selection.matchingSign, selection.range, random);
        if (std::ranges::find(equations, fact) == equations.end()) return equations.emplace_back(fact);
    }
}

QuizChoices decideChoices(Fact question, Random& random) {
    QuizChoices randomNumbers = drawChoices(question, random);
    // The draws put the answer first; sorting removes that clue.
    std::ranges::sort(randomNumbers);
    // The same swaps twice over: the cards stay in ascending order two times in three, and are else rotated.
    randomizeTable(randomNumbers, random);
    randomizeTable(randomNumbers, random);
    return randomNumbers;
}

}  // namespace plumora
