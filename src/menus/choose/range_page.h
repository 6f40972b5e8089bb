#pragma once

#include "game/facts/game_selection.h"
#include "menus/choose/choose_page.h"

namespace plumora {

/// Fifteen multipliers or divisors and their ranges; for matching equations with equations, nine ranges.
ChoosePage rangePage(const GameSelection& selection);

}  // namespace plumora
