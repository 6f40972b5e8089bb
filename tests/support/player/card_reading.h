#pragma once

#include <optional>
#include <vector>

#include "game/facts/fact.h"
#include "support/player/player.h"

namespace plumora {

struct SeenCard {
    SceneNode paper;
    std::optional<CardFace> face;  ///< Nothing while it lies face down.
};

/// Every card on the screen, bottom first, read from the pictures of its digits.
std::vector<SeenCard> readCards(const Player& player);

}  // namespace plumora
