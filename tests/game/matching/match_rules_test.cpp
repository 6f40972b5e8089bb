/*
 * Checks the rules of picking and judging on a bare MatchState, with no screen or clock. pick()
 * queues a card by its index, and each settle() call reports that the motion of one pick has
 * ended. Once both of the two oldest picks have ended, settle() judges them, takes them off the
 * queue and either frees the cards or marks them for removal.
 */
#include "game/matching/match_rules.h"

#include <gmock/gmock.h>

namespace plumora {
namespace {

using Kind = Judgement::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two pairs that lie ready: 6 and 2 x 3 (pair 1), 8 and 2 x 4 (pair 2).
MatchState readyBoard() {
    MatchState state;
    state.cards = {{6, 1}, {Fact{2, Sign::Times, 3}, 1}, {8, 2}, {Fact{2, Sign::Times, 4}, 2}};
    // pick() refuses a card that is not armed, so without this no test could pick.
    for (CardState& card : state.cards) card.armed = true;
    return state;
}

// first and second are card indices in the order of the picks, not pair ids.
void expectJudgement(const Judgement& judgement, Kind kind, int first, int second) {
    EXPECT_EQ(judgement.kind, kind);
    EXPECT_EQ(judgement.first, first);
    EXPECT_EQ(judgement.second, second);
}

TEST(MatchRules, JudgesAPairOnlyWhenTheMotionsOfBothItsPicksHaveEnded) {
    MatchState state = readyBoard();
    ASSERT_TRUE(pick(state, 0));
    EXPECT_EQ(lonePick(state), 0);
    // The first card can have settled before its partner is picked; it still counts.
    EXPECT_EQ(settle(state).kind, Kind::None);
    ASSERT_TRUE(pick(state, 3));
    EXPECT_EQ(lonePick(state), std::nullopt);
    expectJudgement(settle(state), Kind::Mismatch, 0, 3);
    EXPECT_THAT(state.picks, IsEmpty());
    EXPECT_TRUE(state.cards[0].isFree() && state.cards[3].isFree());

    ASSERT_TRUE(pick(state, 2));
    ASSERT_TRUE(pick(state, 3));
    // Both picks are still moving here, so the first call ends one motion and the second brings
    // the verdict.
    EXPECT_EQ(settle(state).kind, Kind::Waiting);
    expectJudgement(settle(state), Kind::Match, 2, 3);
    EXPECT_TRUE(state.cards[2].removing && state.cards[3].removing);
    EXPECT_FALSE(state.cards[2].picked || state.cards[3].picked);
}

TEST(MatchRules, JudgesOverlappingPicksTwoByTwoInTheOrderTheyWereMade) {
    MatchState state = readyBoard();
    for (const int card : {1, 0, 2}) ASSERT_TRUE(pick(state, card));
    // Cards 1 and 0 were picked first and belong together, so 2 is the lone one and stays queued
    // after they are judged.
    EXPECT_EQ(lonePick(state), 2);
    EXPECT_EQ(settle(state).kind, Kind::Waiting);
    expectJudgement(settle(state), Kind::Match, 1, 0);
    EXPECT_THAT(state.picks, ElementsAre(2));
    EXPECT_EQ(settle(state).kind, Kind::None);
}

TEST(MatchRules, TakesNoPickOfACardThatIsNotReady) {
    const std::vector<std::pair<const char*, CardState>> cases{
        {"not armed", {.name = 6, .pair = 1}},
        {"turning", {.name = 6, .pair = 1, .armed = true, .flipping = true}},
        {"picked", {.name = 6, .pair = 1, .armed = true, .picked = true}},
        {"found", {.name = 6, .pair = 1, .armed = true, .removing = true}},
    };
    for (const auto& [name, card] : cases) {
        SCOPED_TRACE(name);
        MatchState state = readyBoard();
        state.cards[0] = card;
        EXPECT_FALSE(pick(state, 0));
        EXPECT_THAT(state.picks, IsEmpty());
        // A refused pick leaves the flag as it was: true for the picked card, false for the other
        // three.
        EXPECT_EQ(state.cards[0].picked, card.picked);
    }
}

TEST(MatchRules, TellsWhenTheLastPairIsFound) {
    MatchState state = readyBoard();
    // The board has two pairs, so the second call reports the end.
    EXPECT_FALSE(countFound(state));
    EXPECT_TRUE(countFound(state));
}

TEST(MatchRules, LeavesAWrongPairUpLongerOnBiggerBoards) {
    // By pair id: a board of n pairs has the ids 1 to n.
    const std::vector<std::pair<int, int>> milliseconds{{1, 300}, {2, 300}, {3, 300}, {4, 400}, {5, 500}};
    for (const auto& [pair, expected] : milliseconds) {
        SCOPED_TRACE(pair);
        const CardState lower{.name = 6, .pair = 1};
        const CardState higher{.name = 8, .pair = pair};
        // The higher id decides, whichever card comes first: 100 ms times the id, but at least
        // 300, so ids 1 and 4 give 400.
        EXPECT_EQ(inMilliseconds(wrongPairTime(lower, higher)), expected);
        EXPECT_EQ(inMilliseconds(wrongPairTime(higher, lower)), expected);
    }
}

}  // namespace
}  // namespace plumora
