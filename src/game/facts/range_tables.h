#pragma once

#include <array>

#include "game/facts/fact.h"

namespace plumora {

/// The multipliers, or the divisors, that the range screen offers.
inline constexpr std::array<FactRange, 15> rangeMultiplierOptions{
    {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {1, 6}, {6, 12}, {1, 12}}};

/// For matching equations with equations, the range bounds the product ...
inline constexpr std::array<FactRange, 9> rangeOptions{
    {{1, 3}, {1, 5}, {5, 12}, {1, 12}, {10, 50}, {50, 100}, {1, 100}, {100, 144}, {1, 144}}};

/// ... or the dividend.
inline constexpr std::array<FactRange, 9> rangeDivisionOptions{
    {{1, 6}, {1, 12}, {10, 20}, {1, 20}, {1, 50}, {50, 100}, {1, 100}, {100, 144}, {1, 144}}};

}  // namespace plumora
