/*
 * Checks that a seed fixes the sequence of Random to the last bit, and that draws spread evenly
 * over a closed range.
 */
#include "platform/core/random.h"

#include <map>

#include <gtest/gtest.h>

namespace plumora {
namespace {

TEST(Random, ASeedGivesThePublishedSequenceOnEveryMachine) {
    Random random{0};
    EXPECT_EQ(random.unit(), static_cast<double>(0xe220a8397b1dcdaf >> 11) * 0x1.0p-53);
    EXPECT_EQ(random.between(0, 255), 0xf4);
}

TEST(Random, DrawsReachBothBoundsEvenly) {
    Random random{7};
    std::map<int, int> counts;
    for (int draw = 0; draw < 5000; ++draw) ++counts[random.between(-2, 2)];
    // Comes before the loop below, in which counts[value] would add a value that was never drawn.
    EXPECT_EQ(counts.size(), 5U);
    for (int value = -2; value <= 2; ++value) EXPECT_NEAR(counts[value], 1000, 100);
}

}  // namespace
}  // namespace plumora
