#pragma once

#include <optional>
#include <variant>

#include "platform/core/random.h"

namespace plumora {

/// The times tables run from 1 to this.
inline constexpr int tableSize = 12;
inline constexpr int highestValue = tableSize * tableSize;

enum class Sign { Times, DividedBy };

/// An equation without its result, such as 7 x 12 or 84 / 7. A division always comes out even.
struct Fact {
    int first = 1;
    Sign sign = Sign::Times;
    int second = 1;

    constexpr int value() const { return sign == Sign::Times ? first * second : first / second; }

    friend constexpr bool operator==(Fact, Fact) = default;
};

/// What a card shows: a number or an equation.
using CardFace = std::variant<int, Fact>;

constexpr int valueOf(const CardFace& face) {
    const auto* fact = std::get_if<Fact>(&face);
    return fact ? fact->value() : std::get<int>(face);
}

/// A single number, or all from `startRange` to `endRange`.
struct FactRange {
    int startRange = 1;
    std::optional<int> endRange;

    constexpr int last() const { return endRange.value_or(startRange); }

    friend constexpr bool operator==(const FactRange&, const FactRange&) = default;
};

/// A random fact of the times tables whose multiplier or divisor lies in `range`.
inline Fact drawFact(Sign sign, const FactRange& range, Random& random) {
    const int factor = random.between(1, tableSize);
    const int second = random.between(range.startRange, range.last());
    return {sign == Sign::Times ? factor : factor * second, sign, second};
}

}  // namespace plumora
