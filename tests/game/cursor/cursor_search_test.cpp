/*
 * Checks which card a cursor move reaches on the game's own board layouts. expectMoves builds the
 * spots of a layout, marks the gone cards as not free and searches from one card in four
 * directions. The tests supply tables for it, grouped by the rule that decides the move.
 */
#include "game/cursor/cursor_search.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/matching/board_layouts.h"

namespace plumora {
namespace {

/// Layouts and cards count from 1 here.
struct Moves {
    int layout;
    int from;
    // The starting card's own number means that the cursor stays where it is.
    std::array<int, 4> upDownLeftRight;
    std::vector<int> gone;
};

void expectMoves(const std::vector<Moves>& table) {
    using enum Direction;
    for (const Moves& moves : table) {
        // The tables count from 1 and the code under test from 0, hence the subtractions here and
        // the addition to the search's result.
        const BoardLayout& layout = boardLayouts()[moves.layout - 1];
        std::vector<CursorSpot> spots;
        for (int index = 0; index < layout.numCards; ++index) spots.push_back({layout.slots.at(index)});
        for (const int card : moves.gone) spots.at(card - 1).free = false;
        const auto to = [&](Direction way) {
            return searchCard(spots, moves.from - 1, way, layout.cursorRules) + 1;
        };
        EXPECT_EQ((std::array{to(Up), to(Down), to(Left), to(Right)}), moves.upDownLeftRight)
            << "layout " << moves.layout << ", from card " << moves.from;
    }
}

TEST(CursorSearch, FollowsRowsAndColumnsAroundTheirEndsAndPastGaps) {
    // In layout 3, left from card 1 wraps round to 4. With 2 and 3 gone, right passes both gaps
    // and reaches 4 as well.
    expectMoves({{3, 1, {1, 1, 4, 2}},
                 {3, 4, {4, 4, 3, 1}},
                 {3, 1, {1, 1, 4, 4}, {2, 3}},
                 {5, 1, {2, 2, 5, 3}},
                 {15, 2, {8, 8, 1, 3}},
                 {15, 5, {1, 7, 6, 6}}});
}

TEST(CursorSearch, TakesTheFirstCardThatWayWhenItsLineIsEmpty) {
    expectMoves({{2, 1, {3, 4, 2, 2}},
                 {2, 3, {4, 4, 1, 2}},
                 {4, 4, {1, 4, 3, 3}},
                 {8, 6, {1, 6, 1, 6}, {5}},
                 {1, 1, {1, 4, 1, 4}, {2, 3}}});
}

TEST(CursorSearch, WalksTheRingInOrder) {
    // Left and right follow the ring and skip gaps: from card 8 with 1 and 7 gone, left gives 6
    // and right gives 2.
    expectMoves({{10, 1, {5, 5, 8, 2}}, {10, 4, {8, 8, 3, 5}}, {10, 8, {4, 4, 6, 2}, {1, 7}}});
}

TEST(CursorSearch, ReachesSidewaysInLooseColumnsAndWrapsOnlyThePyramid) {
    expectMoves({{6, 1, {5, 2, 2, 3}},
                 {6, 5, {3, 1, 4, 6}},
                 {11, 2, {2, 4, 1, 3}},
                 {11, 8, {5, 8, 7, 6}},
                 {13, 7, {1, 8, 6, 3}},
                 {13, 10, {6, 10, 9, 8}},
                 {17, 3, {3, 5, 2, 4}},
                 {17, 7, {6, 7, 10, 8}}});
}

}  // namespace
}  // namespace plumora
