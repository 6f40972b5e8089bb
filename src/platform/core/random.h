#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

namespace plumora {

/// The wall clock, in whole seconds since 1970.
using WallClock = std::function<std::int64_t()>;

/// A pseudo-random generator (SplitMix64). It does its own arithmetic because the standard distributions
/// differ between libraries, and a seed has to give the same game on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed, WallClock clock = {}) : state_(seed), clock_(std::move(clock)) {}

    void seed(std::uint64_t seed) { state_ = seed; }
    /// Restarts the sequence from the present second. A generator without a clock just goes on.
    void seedFromClock();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A real number from 0 up to, but not including, 1.
    double unit();
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    bool oneIn(int count) { return between(1, count) == 1; }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[between(0, static_cast<int>(std::ssize(list)) - 1)];
    }

    /// Shuffles in place, from the end downwards.
    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::ssize(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[between(0, last)]);
        }
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
    WallClock clock_;
};

}  // namespace plumora
