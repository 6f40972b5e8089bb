#include "shell/randomize_table.h"

#include <vector>

#include <gtest/gtest.h>

namespace plumora {
namespace {

TEST(RandomizeTable, ShufflesWithinOneSecondMakeTheSameSwaps) {
    std::int64_t second = 1000;
    Random random{7, [&second] { return second; }};
    const auto shuffled = [&random] {
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        randomizeTable(list, random);
        return list;
    };
    const auto first = shuffled();
    EXPECT_NE(first, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    random.unit();  // Other draws in between do not matter: the clock reseeds.
    EXPECT_EQ(shuffled(), first);
    ++second;
    EXPECT_NE(shuffled(), first);
}

}  // namespace
}  // namespace plumora
