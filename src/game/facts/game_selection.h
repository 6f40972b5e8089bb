#pragma once

#include "game/facts/fact.h"

namespace plumora {

enum class GameGroup { Match, Quiz, Practice };
enum class GameKind { NumbersToEquations, EquationsToEquations, Quiz, FlashCardPractice, FlashCardTimed };
enum class PlayMode { ShowMe = 1, Memory = 2 };

/// What the child has chosen in the menus. Games only read it, so going back finds it as it was.
struct GameSelection {
    Sign matchingSign = Sign::Times;
    GameGroup gameplayGame = GameGroup::Match;
    GameKind gameplayName = GameKind::NumbersToEquations;
    PlayMode gameplayMode = PlayMode::ShowMe;
    int currentRange = 1;  ///< The id of the range's button.
    FactRange range;
};

}  // namespace plumora
