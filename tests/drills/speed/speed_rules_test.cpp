/*
 * Checks the rules of the speed challenge without a running game: which two answers a question
 * offers, and how the countdown runs. The expected distractors are worked out separately by
 * allowedDistractors, and the cards drawn for each fact must yield exactly that set, with the
 * answer seen on both sides.
 */
#include "drills/speed/speed_rules.h"

#include "drills/drill_testing.h"

namespace plumora {
namespace {

std::set<int> allowedDistractors(Fact question) {
    const int answer = question.value();
    if (question.sign == Sign::DividedBy) return {answer - 1, answer + 1};
    std::set<int> values;
    const int reach = std::max(question.first, question.second);
    for (const int factor : {question.first, question.second}) {
        // Steps by whole multiples of one factor up to the larger one. For 7 x 8, factor 7 gives
        // 49 and 63, and factor 8 gives 48 and 64. A factor of zero would never end this loop.
        for (int distance = factor; distance <= reach; distance += factor) {
            values.insert({answer - distance, answer + distance});
        }
    }
    return values;
}

TEST(SpeedRules, EveryQuestionGetsItsAnswerOnEitherSideAndAllTheDistractorsOfItsRule) {
    ASSERT_EQ(allowedDistractors({7, Sign::Times, 8}), (std::set{48, 49, 63, 64}));
    ASSERT_EQ(allowedDistractors({12, Sign::Times, 12}), (std::set{132, 156}));
    Random random{1};
    for (const Fact question : allFacts()) {
        std::set<int> distractors;
        std::set<int> sides;
        for (int draw = 0; draw < 400; ++draw) {
            const auto cards = drawAnswerCards(question, random);
            const int side = cards[0] == question.value() ? 0 : 1;
            // Also fails when neither card holds the answer, since the second is then taken for
            // it.
            ASSERT_EQ(cards.at(side), question.value());
            sides.insert(side);
            distractors.insert(cards.at(1 - side));
        }
        EXPECT_EQ(distractors, allowedDistractors(question)) << testing::PrintToString(question);
        EXPECT_EQ(sides.size(), 2U);
    }
}

TEST(SpeedRules, TheCountdownLasts1934FramesFrom29ToZero) {
    Countdown countdown;
    std::vector<std::string> shown;
    int frames = 0;
    for (; !countdown.isUp(); ++frames) {
        countdown.tick();
        if (shown.empty() || shown.back() != countdown.text()) shown.push_back(countdown.text());
    }
    EXPECT_EQ(frames, 1934);
    // One text for each second from 29 down to 0, so entry n shows 29 - n: entry 20 is 0:09.
    ASSERT_EQ(shown.size(), 30U);
    EXPECT_THAT((std::array{shown[0], shown[20], shown[28], shown[29]}),
                testing::ElementsAre("0:29", "0:09", "0:01", "0:00"));
}

}  // namespace
}  // namespace plumora
