#pragma once

#include <vector>

#include "game/facts/fact.h"

namespace plumora {

/// The numbers from 0 up that lie within `reach` of the question's answer without being it.
std::vector<int> nearMisses(Fact question, int reach);

/// The mistakes that a child makes in a times table: multiples of either factor, up to `rows` times the
/// larger factor away from the answer.
std::vector<int> tableMisses(Fact question, int rows);

}  // namespace plumora
