#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/duration.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/time/tween.h"

namespace plumora {

/// The game's clock. It runs timers, tweens and frame ticks in the order of their due times, then of their
/// creation, and during each of them "now" is exactly that due time. Start them through a `Scope`.
class Timeline {
public:
    struct Census {
        int timers = 0;
        int tweens = 0;
        int listeners = 0;
    };

    Duration now() const { return now_; }
    Duration nextTick() const { return nextTick_; }
    /// Runs all that falls due up to and including `time`. The outcome does not depend on the steps taken.
    void advanceTo(Duration time);

    /// How many of each are alive.
    Census census() const;

private:
    friend class Scope;
    struct Entry;

    std::shared_ptr<Job> addTimer(Duration period, int repetitions, Callback callback);
    std::shared_ptr<Job> addTween(Node target, const Tween& tween, Callback onComplete);
    void countListener(Task listener);

    std::shared_ptr<Entry> takeTurn(Duration limit);
    void runUntil(Duration time);
    void moveClockTo(Duration time);
    void begin(Entry& entry);
    void fire(Entry& entry);

    Duration now_{};
    Duration nextTick_ = tickLength;
    std::vector<std::shared_ptr<Entry>> entries_;  ///< Oldest first.
    std::vector<Task> listeners_;
    Signal<> frames_;
};

}  // namespace plumora
