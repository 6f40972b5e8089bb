#include "game/facts/equation_pairs.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <functional>

// In a narrow range most values can only be written with the rare factor 1, and drawing until an equation
// fits would take thousands of tries. So all equations are listed with their odds, and each draw is a single
// one.

namespace plumora {
namespace {

/// Equations with a 1 in them teach little, so only this share of the draws may take one.
constexpr double rarely = 0.01;
constexpr double sometimes = 0.2;
constexpr double always = 1;

constexpr int longestSecondOperand = 99;

struct Candidate {
    Fact fact;
    double weight = 1;
};
using Candidates = std::vector<Candidate>;

struct PairRule {
    Candidates firsts;
    std::function<Candidates(Fact first)> partnersOf;
};

Fact drawWeighted(const Candidates& candidates, Random& random) {
    assert(!candidates.empty());
    double total = 0;
    for (const Candidate& candidate : candidates) total += candidate.weight;
    double rest = random.unit() * total;
    for (const Candidate& candidate : candidates) {
        rest -= candidate.weight;
        if (rest < 0) return candidate.fact;
    }
    return candidates.back().fact;
}

/// Every way to split a number of the range into two factors, each written as an equation by `write`.
Candidates listSplits(const FactRange& range, double shareWithOnes, Fact (*write)(int whole, int factor)) {
    std::vector<std::pair<Fact, bool>> splits;
    for (int whole = range.startRange; whole <= range.last(); ++whole) {
        for (int factor = 1; factor <= whole; ++factor) {
            if (whole % factor == 0)
                splits.emplace_back(write(whole, factor), factor == 1 || factor == whole);
        }
    }
    const auto all = static_cast<double>(splits.size());
    const auto withoutOne =
        static_cast<double>(std::ranges::count(splits, false, &std::pair<Fact, bool>::second));
    Candidates candidates;
    for (const auto& [fact, hasOne] : splits) {
        candidates.push_back({fact, shareWithOnes / all + (hasOne ? 0 : (1 - shareWithOnes) / withoutOne)});
    }
    return candidates;
}

/// The two factors of `whole`, swapped when that brings the second down to `largestSecond` or at least
/// nearer.
Fact product(int whole, int factor, int largestSecond) {
    const int other = whole / factor;
    return other > largestSecond && factor < other ? Fact{other, Sign::Times, factor}
                                                   : Fact{factor, Sign::Times, other};
}

Fact firstProduct(int whole, int factor) {
    return product(whole, factor, longestSecondOperand);
}

Fact division(int whole, int quotient) {
    const int divisor = whole / quotient;
    return {whole, Sign::DividedBy, divisor > longestSecondOperand ? 1 : divisor};
}

/// These squares have no other form in the times tables, so they may be paired with themselves.
bool mayRepeat(Fact fact) {
    constexpr std::array roots{1, 5, 7, 8, 9, 10, 11, 12};
    const int other = fact.sign == Sign::Times ? fact.first : fact.value();
    return other == fact.second && std::ranges::find(roots, other) != roots.end();
}

bool mayPair(Fact first, Fact second) {
    return first != second || mayRepeat(first);
}

Candidates productPartners(Fact first) {
    Candidates partners;
    for (int factor = 1; factor <= first.value(); ++factor) {
        if (first.value() % factor != 0) continue;
        const Fact second = product(first.value(), factor, 9);
        if (mayPair(first, second)) partners.push_back({second});
    }
    return partners;
}

PairRule productRule(const FactRange& range) {
    Candidates firsts = listSplits(range, range.last() <= 3 ? always : rarely, firstProduct);
    // A prime above 9 has only one form as a partner: itself times 1.
    std::erase_if(firsts,
                  [](const Candidate& c) { return c.fact.second == 1 && productPartners(c.fact).empty(); });
    return {std::move(firsts), productPartners};
}

/// Both divisions are drawn alike, and only a couple of equal value stands.
PairRule largeDivisionRule(const FactRange& range) {
    std::vector<Candidates> byValue(highestValue + 1);
    for (const Candidate& candidate : listSplits(range, rarely, division)) {
        byValue[candidate.fact.value()].push_back(candidate);
    }
    Candidates firsts;
    for (const Candidates& equals : byValue) {
        for (const Candidate& first : equals) {
            double partnersWeight = 0;
            for (const Candidate& second : equals)
                partnersWeight += mayPair(first.fact, second.fact) ? second.weight : 0;
            if (partnersWeight > 0) firsts.push_back({first.fact, first.weight * partnersWeight});
        }
    }
    return {std::move(firsts), [byValue = std::move(byValue)](Fact first) {
                Candidates partners = byValue[first.value()];
                std::erase_if(partners,
                              [first](const Candidate& second) { return !mayPair(first, second.fact); });
                return partners;
            }};
}

PairRule smallDivisionRule(const FactRange& range) {
    const auto partnersOf = [last = range.last()](Fact first) {
        const bool hasOneForm = 2 * first.value() > last;
        Candidates partners;
        for (int whole = first.value(); whole <= last; whole += first.value()) {
            const Fact second = division(whole, first.value());
            if (hasOneForm || mayPair(first, second)) partners.push_back({second});
        }
        return partners;
    };
    return {listSplits(range, range.last() <= 6 ? always : sometimes, division), partnersOf};
}

PairRule ruleFor(Sign sign, const FactRange& range) {
    if (sign == Sign::Times) return productRule(range);
    return range.last() > tableSize ? largeDivisionRule(range) : smallDivisionRule(range);
}

}  // namespace

std::vector<std::pair<Fact, Fact>> drawEquationPairs(Sign sign, const FactRange& range, int count,
                                                     Random& random) {
    PairRule rule = ruleFor(sign, range);
    std::vector<std::pair<Fact, Fact>> pairs;
    while (std::ssize(pairs) < count) {
        const Fact first = drawWeighted(rule.firsts, random);
        pairs.emplace_back(first, drawWeighted(rule.partnersOf(first), random));
        std::erase_if(rule.firsts,
                      [first](const Candidate& other) { return other.fact.value() == first.value(); });
    }
    return pairs;
}

}  // namespace plumora
