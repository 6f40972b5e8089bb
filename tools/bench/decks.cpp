/*
 * Times how long dealing cards takes and reports the worst case against a limit of 2 ms, once for
 * matching decks and once for flash-card piles. measureDecks goes through the signs and their
 * ranges, slowestDeckMs through the deck sizes of one selection, and slowestDealMs through the
 * seeds. Each keeps the maximum of what it times; only the replays of one seed keep a minimum.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "bench/benchmarks.h"
#include "game/facts/deck.h"
#include "game/facts/range_tables.h"
#include "game/matching/level_order.h"

namespace plumora {
namespace {

constexpr int seeds = 2000;
constexpr int replays = 3;

/// A seed repeats its draws, so the quickest replay is the cost of that deck without the system's
/// interruptions.
template <class Deal>
double slowestDealMs(Deal deal) {
    double slowest = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        double quickest = INFINITY;
        for (int replay = 0; replay < replays; ++replay) {
            // A new generator for every replay starts the same draws again. It is built before the
            // watch starts, so its cost is not counted.
            Random random{static_cast<std::uint64_t>(seed), {}};
            const Stopwatch watch;
            deal(random);
            quickest = std::min(quickest, watch.elapsedMs());
        }
        // Replays of 0.9, 0.4 and 0.5 ms count as 0.4 for their seed, and the slowest seed
        // decides.
        slowest = std::max(slowest, quickest);
    }
    return slowest;
}

/// Of every size that the levels of this game come in.
double slowestDeckMs(const GameSelection& selection) {
    Random layouts{0, {}};
    LevelOrder levels{selection, layouts};
    std::set<int> sizes;
    // Takes as many levels as there are layouts; the set drops repeated sizes, so each is timed
    // once.
    for (std::size_t level = 0; level < boardLayouts().size(); ++level) sizes.insert(levels.next().numCards);
    double slowest = 0;
    for (const int size : sizes) {
        slowest =
            std::max(slowest, slowestDealMs([&](Random& random) { ChooseCards(selection, size, random); }));
    }
    return slowest;
}

}  // namespace

void measureDecks(Report& report) {
    double deck = 0;
    double pile = 0;
    for (const Sign sign : {Sign::Times, Sign::DividedBy}) {
        GameSelection selection{.matchingSign = sign, .gameplayName = GameKind::NumbersToEquations};
        for (const FactRange& range : rangeMultiplierOptions) {
            selection.range = range;
            deck = std::max(deck, slowestDeckMs(selection));
            // Piles are timed only in this loop, with the multiplier ranges for both signs.
            pile = std::max(pile, slowestDealMs([&](Random& random) { choosePile(sign, range, random); }));
        }
        selection.gameplayName = GameKind::EquationsToEquations;
        for (const FactRange& range : sign == Sign::Times ? rangeOptions : rangeDivisionOptions) {
            selection.range = range;
            deck = std::max(deck, slowestDeckMs(selection));
        }
    }
    report.figure("slowest matching deck", deck, 2, "ms");
    report.figure("slowest flash-card pile", pile, 2, "ms");
}

}  // namespace plumora
