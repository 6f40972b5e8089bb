#pragma once

#include <memory>

#include "platform/time/scope.h"
#include "shell/screen_state.h"

namespace plumora {

/// The screen state and the input lock, and the one place that changes them. Each change is a named step of
/// the screen flow; everything else only asks.
///
/// Whoever starts an animated step closes the lock, and the step's end opens it again; a press in between is
/// dropped, not queued. A closed lock is held on behalf of a scope. If that scope ends before the lock is
/// opened, the hold ends with it, so a screen or a game that is left midway cannot leave input locked.
/// The latest closing takes the hold over, and any opening opens, whoever closed.
class ScreenControl {
public:
    ScreenState currentState() const { return currentState_; }
    bool buttonsActive() const { return !hold_ || hold_->ended(); }

    // The title.
    /// The band is on its way and the title follows; input waits until it has arrived.
    void titleComing(Scope& owner);
    void titleArrived() { makeButtonsActive(); }
    void ratingWindowOpened();
    void ratingWindowClosing(Scope& owner, Duration fadeTime);
    /// Play was pressed, and the first choose screen is on its way.
    void titleLeft(Scope& owner);

    // The choose screens.
    void chooseScreenSliding(ScreenState screen, Scope& owner, Duration slideTime);
    /// The child has chosen a game; its frame opens the lock when the game is ready.
    void gameChosen(Scope& owner);

    // The parents' area.
    /// The gate slides in and takes input once it is there. Cancelling it returns to the screen before it.
    void gateOpened(Scope& whileOpen, Duration slideTime);
    void gateClosed(Scope& owner) { hold(owner); }
    void gateCancelled(Scope& owner, Duration settleTime);
    /// After the gate: the promotion's link opens over the title.
    void promoFollowed();
    void parentsMenuOpening(Scope& owner, Duration fadeTime);

    // Any screen's steps.
    /// Closes the lock until the step ends, or `owner` does. An owner that has ended already closes nothing.
    void hold(Scope& owner);
    /// Closes the lock for `pause`, or until `owner` ends.
    void pause(Scope& owner, Duration pause);
    void makeButtonsActive();
    /// Opens the lock after `delay`, unless `owner` has ended by then.
    void makeButtonsActiveAfter(Scope& owner, Duration delay) {
        owner.after(delay, [this] { makeButtonsActive(); });
    }

private:
    ScreenState currentState_ = ScreenState::Title;
    ScreenState beforeGate_ = ScreenState::Title;
    /// Empty or ended while the lock is open. Until the title first arrives, start-up holds it.
    std::shared_ptr<Job> hold_ = std::make_shared<Job>();
};

}  // namespace plumora
