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
/// Presses back out of a game or the parents' menu, and waits until the screen it leads to takes input.
void leaveGame(Player& player);
/// Waits for input, taps, and waits for input again.
void tapWhenReady(Player& player, std::string_view name);

/// The three digits that the open gate spells out.
std::vector<int> readChallenge(const Player& player);
void tapGateKey(Player& player, int digit);
/// Each as soon as the gate takes it.
void tapDigits(Player& player, const std::vector<int>& digits);
/// Taps in the challenge of the open gate, and waits until what lies behind it takes input.
void passGate(Player& player);
/// From the launch or the title.
void openParentsMenu(Player& player);

bool isCursorBuild(const Player& player);

}  // namespace plumora
