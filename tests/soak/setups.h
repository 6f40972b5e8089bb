#pragma once

#include <string>

#include "support/player/player.h"

namespace plumora {

/// What each seed plays for: ten minutes of a child's play, over as many launches as it likes.
inline constexpr Duration playTime = 10min;

/// So many seeds in a row play every edition on every device once.
int seedsInARound();

/// The device, the edition, the screen, the clock and the saved file that a seed plays with.
Player::Setup setupFor(int seed);

std::string describe(const Player::Setup& setup);

}  // namespace plumora
