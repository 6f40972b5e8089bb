#pragma once

#include <chrono>
#include <cstdint>

namespace plumora {

using namespace std::chrono_literals;

inline constexpr int ticksPerSecond = 60;

/// Game time, in units so small that a millisecond and a tick are both whole numbers of them. Sums are
/// therefore exact, and no chain of timers ever drifts. A moment is the duration since launch.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, std::intmax_t{ticksPerSecond} * 1000>>;

inline constexpr Duration tickLength = Duration{1s} / ticksPerSecond;

constexpr double inMilliseconds(Duration time) {
    return std::chrono::duration<double, std::milli>{time}.count();
}

}  // namespace plumora
