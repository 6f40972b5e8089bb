/*
 * Moves the screen state through the steps of the flow and closes or opens the input lock with
 * each. The lock is a job shared with the scope that closed it: input is blocked while that job
 * lives, and dropping it or ending the scope unblocks it. Some steps close the lock and set their
 * own opening, others leave the opening to a later step.
 */
#include "shell/screen_control.h"

#include <utility>

namespace plumora {

void ScreenControl::titleComing(Scope& owner) {
    hold(owner);
    currentState_ = ScreenState::Title;
}

void ScreenControl::ratingWindowOpened() {
    currentState_ = ScreenState::RateMenu;
}

void ScreenControl::ratingWindowClosing(Scope& owner, Duration fadeTime) {
    currentState_ = ScreenState::Title;
    pause(owner, fadeTime);
}

void ScreenControl::titleLeft(Scope& owner) {
    hold(owner);
    currentState_ = ScreenState::ChooseGame;
}

void ScreenControl::chooseScreenSliding(ScreenState screen, Scope& owner, Duration slideTime) {
    pause(owner, slideTime);
    currentState_ = screen;
}

void ScreenControl::gameChosen(Scope& owner) {
    hold(owner);
    currentState_ = ScreenState::Game;
}

void ScreenControl::gateOpened(Scope& whileOpen, Duration slideTime) {
    // Remembers the covered screen in the same move that replaces it, for `gateCancelled` to
    // restore.
    beforeGate_ = std::exchange(currentState_, ScreenState::ParentalGate);
    pause(whileOpen, slideTime);
}

void ScreenControl::gateCancelled(Scope& owner, Duration settleTime) {
    currentState_ = beforeGate_;
    makeButtonsActiveAfter(owner, settleTime);
}

void ScreenControl::promoFollowed() {
    currentState_ = ScreenState::Title;
    makeButtonsActive();
}

void ScreenControl::parentsMenuOpening(Scope& owner, Duration fadeTime) {
    // Only schedules the opening and closes nothing itself; input stays blocked meanwhile if an
    // earlier step, such as `gateClosed`, holds the lock.
    makeButtonsActiveAfter(owner, fadeTime);
    currentState_ = ScreenState::ParentsMenu;
}

void ScreenControl::hold(Scope& owner) {
    // An owner that has ended can start nothing, so it leaves the lock to whoever holds it.
    if (!owner.isOpen()) return;
    // A new job replaces the previous one, so the end of an earlier owner no longer affects the
    // lock.
    hold_ = std::make_shared<Job>();
    owner.adopt(hold_);
}

void ScreenControl::makeButtonsActive() {
    hold_.reset();
}

void ScreenControl::pause(Scope& owner, Duration pause) {
    hold(owner);
    makeButtonsActiveAfter(owner, pause);
}

}  // namespace plumora
