#pragma once

#include <vector>

#include "game/facts/fact.h"
#include "game/facts/game_selection.h"

namespace plumora {

struct DeckCard {
    CardFace face;
    int pair = 0;  ///< From 1.
};

/// The cards of a matching level, pair after pair. Two cards have equal values exactly when they are a pair.
std::vector<DeckCard> ChooseCards(const GameSelection& selection, int numCards, Random& random);

/// A pile of different flash cards in random order: the twelve of a single table, or thirty from a range.
std::vector<Fact> choosePile(Sign sign, const FactRange& range, Random& random);

}  // namespace plumora
