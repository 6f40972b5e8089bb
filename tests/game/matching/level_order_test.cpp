/*
 * Checks the order in which LevelOrder hands out board layouts, tier by tier first and at random
 * from then on.
 */
#include "game/matching/level_order.h"

#include <set>

#include <gmock/gmock.h>

namespace plumora {
namespace {

using testing::ElementsAre;

/// The numbers, from 1, of the layouts of the next levels.
std::set<int> take(LevelOrder& order, int levels) {
    // The set sorts the numbers and drops repeats, so three numbers from three draws prove three
    // different layouts. The subtraction works only because next() returns a reference into the
    // boardLayouts() table.
    std::set<int> numbers;
    while (levels-- > 0) numbers.insert(static_cast<int>(&order.next() - boardLayouts().data()) + 1);
    return numbers;
}

// The tiers hold 3, 3, 3, 4 and 4 layouts, 17 in all; the order within a tier is left open.
TEST(LevelOrder, WorksUpThroughTheTiersAndThenDrawsAnyLayout) {
    Random random{1};
    LevelOrder order{{.range = {3}}, random};
    EXPECT_THAT(take(order, 3), ElementsAre(2, 3, 6));
    EXPECT_THAT(take(order, 3), ElementsAre(4, 5, 7));
    EXPECT_THAT(take(order, 3), ElementsAre(1, 8, 10));
    EXPECT_THAT(take(order, 4), ElementsAre(9, 11, 12, 16));
    EXPECT_THAT(take(order, 4), ElementsAre(13, 14, 15, 17));
    EXPECT_EQ(take(order, 500).size(), 17);
}

TEST(LevelOrder, NeverDealsMorePairsThanTheSmallestRangeHasProducts) {
    Random random{1};
    LevelOrder order{{.gameplayName = GameKind::EquationsToEquations, .range = {1, 3}}, random};
    // Eight draws give eight different numbers, so a layout that is too big uses up no draw.
    EXPECT_THAT(take(order, 8), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(take(order, 500), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

}  // namespace
}  // namespace plumora
