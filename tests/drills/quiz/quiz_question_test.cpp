/*
 * Checks how the quiz draws its facts, its wrong values and the order of its cards, without
 * running a game. `followsRule` restates the rules for wrong values independently, and draws over
 * all facts are held against it; a second test makes sure that each allowed value also turns up.
 * Fixed seeds make the draws repeatable, and the test of the card order supplies its own clock.
 */
#include "drills/quiz/quiz_question.h"

#include <algorithm>

#include "drills/drill_testing.h"
#include "game/facts/range_tables.h"

namespace plumora {
namespace {

using testing::ElementsAreArray;

/// Whether `first` and `second` may be drawn, in that order, as the wrong values of `question`.
bool followsRule(Fact question, int first, int second) {
    const int answer = question.value();
    const auto apart = [](int one, int other) { return std::abs(one - other); };
    // For a product, a wrong value is a multiple of one of the factors and lies at most twice the
    // larger factor away. For 3 x 4 that means 4 to 20, so 15 may be drawn and 14 may not.
    if (question.sign == Sign::Times) {
        return std::ranges::all_of(std::array{first, second}, [&](int value) {
            return apart(value, answer) <= 2 * std::max(question.first, question.second) &&
                   (value % question.first == 0 || value % question.second == 0);
        });
    }
    // Large divisions allow wider gaps, but the second value must be exactly 10 from the answer or
    // from the first. For 132 / 11 the answer is 12, so 15 and then 22 is allowed.
    if (question.first > 20 || (question.first > 9 && question.second > 9)) {
        return apart(first, answer) <= 20 && apart(second, answer) <= 20 &&
               (apart(second, answer) == 10 || apart(second, first) == 10);
    }
    // In small divisions the first value is a direct neighbour of the answer and the second at
    // most two away: for 20 / 4 that is 4 or 6, then one from 3 to 7.
    return apart(first, answer) == 1 && apart(second, answer) <= 2;
}

TEST(QuizQuestion, EveryQuestionGetsItsAnswerAndTwoDifferentWrongValuesByItsRule) {
    Random random{1};
    for (const Fact question : allFacts()) {
        SCOPED_TRACE(testing::PrintToString(question));
        for (int draw = 0; draw < 100; ++draw) {
            const QuizChoices choices = decideChoices(question, random);
            // A set drops duplicates, so removing the answer and still having two values proves
            // that all three choices differ.
            std::set<int> wrong{choices.begin(), choices.end()};
            ASSERT_EQ(wrong.erase(question.value()), 1U);
            ASSERT_EQ(wrong.size(), 2U);
            const int low = *wrong.begin();
            const int high = *wrong.rbegin();
            // The set has lost the order of drawing, and the rules for division depend on it, so
            // either order may satisfy them.
            ASSERT_TRUE(low >= 0 && high <= 144 &&
                        (followsRule(question, low, high) || followsRule(question, high, low)))
                << low << " and " << high;
        }
    }
}

TEST(QuizQuestion, EveryValueThatARuleAllowsComesUp) {
    // The lists ascend because they are compared with a sorted set. The bounds 0 and 144 cut them
    // short: the rule alone would also allow -1 for 1 x 1 and 156 for 12 x 12.
    const std::vector<std::pair<Fact, std::vector<int>>> cases{
        {{12, Sign::Times, 12}, {120, 132, 144}},
        {{1, Sign::Times, 1}, {0, 1, 2, 3}},
        {{3, Sign::Times, 4}, {4, 6, 8, 9, 12, 15, 16, 18, 20}},
        {{20, Sign::DividedBy, 4}, {3, 4, 5, 6, 7}},
    };
    Random random{2};
    for (const auto& [question, expected] : cases) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            for (const int value : decideChoices(question, random)) seen.insert(value);
        }
        EXPECT_THAT(seen, ElementsAreArray(expected));
    }
}

TEST(QuizQuestion, CardsAscendInTwoSecondsOutOfThreeAndAreElseRotated) {
    constexpr int seconds = 3000;
    std::int64_t now = 1'700'000'000;
    // The lambda holds `now` by reference, so each round of the loop hands the generator the next
    // second.
    Random random{3, [&now] { return now; }};
    int ascending = 0;
    for (int second = 0; second < seconds; ++second, ++now) {
        // For 12 x 12 the wrong values can only be 120 and 132. The three numbers are thus the
        // same in every draw and only their order varies.
        const QuizChoices choices = decideChoices({12, Sign::Times, 12}, random);
        ASSERT_THAT(choices, testing::AnyOf(QuizChoices{120, 132, 144}, QuizChoices{144, 120, 132},
                                            QuizChoices{132, 144, 120}));
        ascending += std::ranges::is_sorted(choices) ? 1 : 0;
    }
    // Two thirds of 3000 seconds are 2000, and 100 either way is allowed for chance.
    EXPECT_NEAR(ascending, seconds * 2 / 3, 100);
}

TEST(QuizQuestion, AGameAsksTenDifferentFactsOfItsRange) {
    Random random{4};
    for (const Sign sign : {Sign::Times, Sign::DividedBy}) {
        for (const FactRange& range : rangeMultiplierOptions) {
            std::vector<Fact> asked;
            for (int question = 0; question < numEquations; ++question) {
                const Fact fact = decideEquation({.matchingSign = sign, .range = range}, asked, random);
                // The test never adds to `asked` itself, so a count of 1 shows that the call has
                // recorded its fact and that the fact was not there before.
                EXPECT_EQ(std::ranges::count(asked, fact), 1);
                EXPECT_THAT(allFacts(), testing::Contains(fact));
                EXPECT_TRUE(fact.sign == sign && fact.second >= range.startRange &&
                            fact.second <= range.last());
            }
        }
    }
}

}  // namespace
}  // namespace plumora
