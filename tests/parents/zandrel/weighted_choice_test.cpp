/*
 * Draws from weighted options thousands of times under a clock the tests control, and compares how
 * often each option comes up with the share it is due. The clock is a callback handed to `Random`,
 * so a test can step it or notice that it was read.
 */
#include "parents/zandrel/weighted_choice.h"

#include <map>

#include <gtest/gtest.h>

namespace plumora {
namespace {

std::vector<PromoOption> optionsWith(const std::vector<double>& weights) {
    std::vector<PromoOption> options;
    options.reserve(weights.size());
    for (const double weight : weights) {
        options.push_back({.weighting = weight, .trackingID = std::to_string(options.size())});
    }
    return options;
}

TEST(WeightedChoice, LaunchesInSuccessiveSecondsGiveEachOptionItsShare) {
    constexpr int launches = 20'000;
    struct Case {
        std::vector<double> weights;
        std::vector<double> shares;
    };
    // The last two rows fit a weight of zero or less counting as one over the number of options.
    // {0, 3} becomes 1/2 against 3, so 1/7 and 6/7; {-5, 0, 1} becomes 1/3, 1/3 and 1, so 0.2, 0.2
    // and 0.6.
    const std::vector<Case> cases = {
        {{2, 2}, {0.5, 0.5}},
        {{0.25, 0.75}, {0.25, 0.75}},
        {{0, 3}, {1.0 / 7, 6.0 / 7}},
        {{-5, 0, 1}, {0.2, 0.2, 0.6}},
    };
    for (const auto& [weights, shares] : cases) {
        std::int64_t second = 1'700'000'000;
        Random random{0, [&second] { return ++second; }};
        auto options = optionsWith(weights);
        std::map<std::string, double> seen;
        for (int launch = 0; launch < launches; ++launch) {
            seen[selectWeightedOption(options, random).value().trackingID] += 1.0 / launches;
        }
        for (std::size_t index = 0; index < shares.size(); ++index) {
            // Selecting also rewrites the weights as shares, which later draws from the same
            // options must leave unchanged.
            EXPECT_NEAR(options[index].weighting, shares[index], 1e-9);
            EXPECT_NEAR(seen[options[index].trackingID], shares[index], 0.01);
        }
    }
}

TEST(WeightedChoice, ReseedsFromTheClockUnlessThereIsExactlyOneOption) {
    // The sum of the last pair overflows to infinity, and an option must still be chosen.
    for (const std::vector<double>& weights : {std::vector<double>{}, {7}, {1, 1}, {1e308, 1e308}}) {
        bool reseeded = false;
        Random random{0, [&reseeded] { return reseeded = true; }};
        auto options = optionsWith(weights);

        EXPECT_EQ(selectWeightedOption(options, random).has_value(), !weights.empty());
        EXPECT_EQ(reseeded, weights.size() != 1);
    }
}

}  // namespace
}  // namespace plumora
