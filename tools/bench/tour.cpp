/*
 * Plays a fixed route through the parents' menu, two matching games and three drills. Each helper
 * ends with leaveGame, so the next can start from the menus. The parents' menu comes first because
 * its button is tapped directly, without any way back to it.
 */
#include "bench/tour.h"

#include "support/player/drill_player.h"
#include "support/player/matching_player.h"
#include "support/player/routes.h"

namespace plumora {
namespace {

void visitParentsMenu(Player& player) {
    player.waitForInput();
    player.tap("forParentsButton");
    passGate(player);
    player.waitUntil([&] { return player.state() == ScreenState::ParentsMenu; });
    leaveGame(player);
}

void playMatching(Player& player, const GameChoice& choice, int levels) {
    startGame(player, choice);
    MatchingPlayer{player}.winLevels(levels);
    leaveGame(player);
}

void playDrill(Player& player, GameKind kind) {
    startGame(player, {.kind = kind});
    finishDrill(player, kind);
    leaveGame(player);
}

}  // namespace

void playEveryGame(Player& player) {
    using enum GameKind;
    visitParentsMenu(player);
    playMatching(player, {.kind = NumbersToEquations, .mode = PlayMode::Memory}, 1);
    // busiest_scene.cpp counts four levels up to the balloons, so fewer here would leave that
    // reward out.
    playMatching(player, {.kind = EquationsToEquations, .sign = Sign::DividedBy}, 4);
    for (const GameKind kind : {Quiz, FlashCardTimed, FlashCardPractice}) playDrill(player, kind);
}

}  // namespace plumora
