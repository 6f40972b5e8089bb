/*
 * Sets up one run of a game, counts its frames, and closes and opens the input lock around its
 * steps.
 */
#include "game/frame/game_frame.h"

namespace plumora {

// `play` is nested in `scope` and the clock in `play`, so closing `play` at the exit press also
// stops the clock and removes the hand.
GameFrame::GameFrame(Shell& shell, const GameSelection& selection, Carryover& carryover, Particles& particles,
                     bool isReplay)
    : shell(shell),
      selection(selection),
      carryover(carryover),
      particles(particles),
      isReplay(isReplay),
      scope(shell.timeline),
      play(&scope),
      music(shell.sounds),
      speech(scope, shell.sounds, carryover.voiceChannel),
      cursor(play, shell.layers.stage, shell.variant.isCursorBuild()),
      clock_(&play) {
    shell.random.shuffle(cardBacks);
}

void GameFrame::startClock() {
    clock_.everyFrame([this] { countTime(); });
}

void GameFrame::unlockOnArming(Scope& owner) const {
    shell.screen.makeButtonsActiveAfter(owner, shell.variant.isCursorBuild() ? keyArmingDelay : Duration{});
}

void GameFrame::unlockWithHandAt(Scope& owner, Vec2 spot, Callback onUnlocked) const {
    const Duration delay = shell.variant.isCursorBuild() ? handReturnDelay : Duration{};
    // Even a delay of zero goes through `owner`, so the unlocking is dropped if that scope ends
    // first. `onUnlocked` runs last and finds the lock open, so it may close it again.
    owner.after(delay, [this, spot, onUnlocked = std::move(onUnlocked)] {
        cursor.showAt(spot);
        shell.screen.makeButtonsActive();
        if (onUnlocked) onUnlocked();
    });
}

void GameFrame::lockForStep() {
    shell.screen.hold(play);
    cursor.hide();
}

void GameFrame::praise(Channel channel) const {
    shell.sounds.play(shell.random.pick(clips::goodJobSounds), channel);
}

void GameFrame::countTime() {
    // Counted before the signal, so the first tick finds `totalTime` at 1.
    ++timeToComplete;
    ++totalTime;
    clockTicked.emit();
}

}  // namespace plumora
