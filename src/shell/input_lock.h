#pragma once

#include "platform/time/scope.h"

namespace plumora {

/// The one input lock. Whoever starts an animated step closes it, and the step's end opens it again; a press
/// in between is dropped, not queued.
class InputLock {
public:
    bool buttonsActive() const { return buttonsActive_; }
    void close() { buttonsActive_ = false; }
    void makeButtonsActive() { buttonsActive_ = true; }

    /// Opens the lock after `delay`, unless `owner` has ended by then.
    void openAfter(Scope& owner, Duration delay) {
        owner.after(delay, [this] { makeButtonsActive(); });
    }

private:
    bool buttonsActive_ = false;
};

}  // namespace plumora
