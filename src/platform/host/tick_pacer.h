#pragma once

#include <chrono>

#include "platform/core/duration.h"

namespace plumora {

/// Deals out ticks at their rate in real time, whatever the monitor's is.
class TickPacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the game goes on where it stood, instead of racing ahead.
    static constexpr int maxCatchUpTicks = 5;

    explicit TickPacer(Time start) : next_(start + period) {}

    Time nextTick() const { return next_; }

    /// The number of ticks to run now.
    int takeDue(Time now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / period + 1;
        next_ += due * period;
        return due > maxCatchUpTicks ? maxCatchUpTicks : static_cast<int>(due);
    }

private:
    static constexpr auto period = std::chrono::duration_cast<Time::duration>(tickLength);

    Time next_;
};

}  // namespace plumora
