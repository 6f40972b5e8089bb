#pragma once

#include "support/player/player.h"

namespace plumora {

/// What a game asks of the child at the moment.
enum class Activity { None, Matching, Quiz, Speed, Practice, Balloons, Score };

/// Tells it from the screen. `None` is for the menus, the instructions and the pause between two boards.
Activity activityOf(const Player& player);

/// The name of a picture on the screen that belongs to a game; empty when there is none.
std::string findGamePicture(const Player& player);

/// The digits in the gate's entry box.
std::vector<int> readEntry(const Player& player);

bool isChoosing(const Player& player);
bool seesAlert(const Player& player);

}  // namespace plumora
