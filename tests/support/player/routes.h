#pragma once

#include "game/facts/game_selection.h"
#include "support/player/player.h"

namespace plumora {

struct GameChoice {
    GameKind kind = GameKind::NumbersToEquations;
    Sign sign = Sign::Times;
    int rangeButton = 7;
    PlayMode mode = PlayMode::ShowMe;
};

/// Waits for input and presses the button with that number, from 1, of the choose screen: by touch, or on a
/// cursor build by keys alone.
void chooseButton(Player& player, int number);

/// From the launch, the title or any choose screen to the press that starts the game's instructions.
void chooseGame(Player& player, const GameChoice& choice);
/// And on, until the game takes input.
void startGame(Player& player, const GameChoice& choice);

/// The back button, or on a television the back key.
void pressBack(Player& player);
/// Reads the challenge of the open gate and taps it in.
void passGate(Player& player);

bool isCursorBuild(const Player& player);

}  // namespace plumora
