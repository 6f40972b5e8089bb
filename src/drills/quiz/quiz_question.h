#pragma once

#include <array>
#include <vector>

#include "game/facts/game_selection.h"

namespace plumora {

inline constexpr int numEquations = 10;
inline constexpr int numChoices = 3;

using QuizChoices = std::array<int, numChoices>;

/// Draws a fact that is not among `equations`, the ones asked so far, and adds it to them.
Fact decideEquation(const GameSelection& selection, std::vector<Fact>& equations, Random& random);

/// The answer and two wrong values that look likely, in the order of their cards.
QuizChoices decideChoices(Fact question, Random& random);

}  // namespace plumora
