#pragma once

#include "support/player/player.h"

namespace plumora {

/// From the title through the parents' menu and every game, with their rewards, and back to the menus.
void playEveryGame(Player& player);

}  // namespace plumora
