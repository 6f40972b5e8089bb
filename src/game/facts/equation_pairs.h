#pragma once

#include <utility>
#include <vector>

#include "game/facts/fact.h"

namespace plumora {

/// Pairs of equations of equal value, no value twice. `range` bounds the product, or the dividend, and has to
/// hold at least `count` values. A pair shows one equation twice only for a square or a value with one form.
std::vector<std::pair<Fact, Fact>> drawEquationPairs(Sign sign, const FactRange& range, int count,
                                                     Random& random);

}  // namespace plumora
