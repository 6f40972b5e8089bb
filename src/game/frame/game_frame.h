#pragma once

#include "game/cards/card_backs.h"
#include "game/cursor/play_cursor.h"
#include "game/facts/game_selection.h"
#include "game/frame/carryover.h"
#include "game/frame/game_result.h"
#include "game/frame/particles.h"
#include "game/sound/game_music.h"
#include "game/sound/speech.h"
#include "shell/shell.h"

namespace plumora {

/// From a deal until the cards take touches and the clock starts.
inline constexpr Duration armingDelay = 550ms;
/// Keys have to wait this much longer, for the hand.
inline constexpr Duration keyArmingDelay = 700ms;
/// From the end of a step until the hand is back and keys count again.
inline constexpr Duration handReturnDelay = 150ms;

/// What one run of a game is played in. It is made for each start and each replay.
///
/// The child may leave at any moment, so every step of a game lives in one of two scopes, or in one nested in
/// them. `play` closes at the exit press: it takes whatever listens to input, opens the lock, starts the
/// clock or the music, or deals. `scope` lasts until the teardown: it takes the display objects and their
/// motions.
class GameFrame {
public:
    GameFrame(Shell& shell, const GameSelection& selection, Carryover& carryover, Particles& particles,
              bool isReplay);

    /// A group on top of the stage, until `owner` ends.
    Node addLayer(Scope& owner) const { return owner.own(shell.layers.stage.addGroup()); }

    void startClock();
    void stopClock() { clock_.clear(); }

    /// Opens the input lock at the arming: for touches at once, on a cursor build `keyArmingDelay` later.
    void unlockOnArming(Scope& owner) const;
    /// Opens the input lock after a step: for touches at once, on a cursor build when the hand is back.
    void unlockWithHandAt(Scope& owner, Vec2 spot, Callback onUnlocked = {}) const;
    /// Closes the input lock, and the hand withdraws.
    void lockForStep();

    /// Speaks one of the words of praise.
    void praise(Channel channel) const;

    Shell& shell;
    const GameSelection selection;
    Carryover& carryover;
    Particles& particles;
    const bool isReplay;

    Scope scope;
    Scope play;

    CardBacks cardBacks = allCardBacks;  ///< In this game's own random order.
    GameMusic music;
    Speech speech;
    PlayCursor cursor;

    int timeToComplete = 0;  ///< Frames since the game last restarted its wait for the child.
    int totalTime = 0;       ///< Frames that the clock has run.

    Signal<> clockTicked;
    /// A game that has an end emits its result, which brings the score screen.
    Signal<const GameResult&> finished;

private:
    void countTime();

    Scope clock_;
};

}  // namespace plumora
