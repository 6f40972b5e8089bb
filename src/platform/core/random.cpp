#include "platform/core/random.h"

#include <cassert>

namespace plumora {

void Random::seedFromClock() {
    if (clock_) seed(static_cast<std::uint64_t>(clock_()));
}

int Random::between(int low, int high) {
    assert(low <= high);
    // The remainder favours low values by less than one part in 2^32: nothing a card game can notice.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::unit() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;  // The 53 bits that a double holds exactly.
}

std::uint64_t Random::next() {
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace plumora
