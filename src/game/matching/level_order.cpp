/*
 * Queues the layouts tier by tier, in random order within a tier, and hands them out from the
 * front. Layouts with too many cards for the selection are dropped on the way. Once the queue is
 * empty, random draws from all layouts follow.
 */
#include "game/matching/level_order.h"

#include <vector>

namespace plumora {
namespace {

/// The products from 1 to 3 make only three pairs.
int mostCardsFor(const GameSelection& selection) {
    const bool isTiny =
        selection.matchingSign == Sign::Times && selection.range.endRange && selection.range.last() <= 3;
    return isTiny ? 6 : 10;
}

}  // namespace

LevelOrder::LevelOrder(const GameSelection& selection, Random& random)
    : random_(random), mostCards_(mostCardsFor(selection)) {
    decideLevelOrder();
}

const BoardLayout& LevelOrder::next() {
    const auto layouts = boardLayouts();
    // Ends only if some layout fits `mostCards_`. With a limit of 6, a layout of 8 cards is popped
    // and the next one tried.
    while (true) {
        if (levelOrder_.empty())
            levelOrder_.push_back(&layouts[random_.between(0, static_cast<int>(layouts.size()) - 1)]);
        const BoardLayout* layout = levelOrder_.front();
        levelOrder_.pop_front();
        if (layout->numCards <= mostCards_) return *layout;
    }
}

void LevelOrder::decideLevelOrder() {
    for (int tier = 1; tier <= tierCount; ++tier) {
        std::vector<const BoardLayout*> ofTier;
        for (const BoardLayout& layout : boardLayouts()) {
            // The queue keeps pointers into the storage behind boardLayouts(), which must
            // therefore outlive it.
            if (layout.tier == tier) ofTier.push_back(&layout);
        }
        random_.shuffle(ofTier);
        levelOrder_.insert(levelOrder_.end(), ofTier.begin(), ofTier.end());
    }
}

}  // namespace plumora
