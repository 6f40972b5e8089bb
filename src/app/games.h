#pragma once

#include "game/frame/game.h"

namespace plumora {

/// The five games: what each says before it starts, and how to make one.
const GameType& gameOfKind(GameKind kind);

}  // namespace plumora
