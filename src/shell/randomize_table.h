#pragma once

#include "platform/core/random.h"

namespace plumora {

/// Shuffles in place after reseeding from the clock: two calls within one second make the same swaps.
template <class List>
void randomizeTable(List& list, Random& random) {
    random.seedFromClock();
    random.shuffle(list);
}

}  // namespace plumora
