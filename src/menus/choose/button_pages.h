#pragma once

#include "game/facts/game_selection.h"
#include "menus/choose/choose_page.h"

namespace plumora {

ChoosePage operationPage();
ChoosePage chooseGamePage();
/// The two games of the chosen group.
ChoosePage matchPage(const GameSelection& selection);
ChoosePage modePage(const GameSelection& selection);

}  // namespace plumora
