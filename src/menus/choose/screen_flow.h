#pragma once

#include <optional>
#include <span>

#include "game/facts/game_selection.h"
#include "shell/buttons.h"
#include "shell/screen_state.h"

namespace plumora {

/// The way through the choose screens, as plain rules.

/// Writes what a button of a choose screen stands for into `selection`, and returns where it leads. A button
/// that stands for no choice leaves `selection` alone and leads nowhere.
std::optional<ScreenState> applyChoice(Button button, GameSelection& selection);

/// Where play and home lead.
ScreenState topScreen(bool showSubtraction);
/// Where back leads from a choose screen.
ScreenState screenBefore(ScreenState screen, const GameSelection& selection, bool showSubtraction);

constexpr bool isChooseScreen(ScreenState state) {
    return state >= ScreenState::Operation && state <= ScreenState::Mode;
}

/// What the range screen offers for the chosen game, by button id from 1.
std::span<const FactRange> rangesFor(const GameSelection& selection);

}  // namespace plumora
