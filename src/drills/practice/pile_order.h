#pragma once

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

namespace plumora {

/// The order of the cards that are not mastered yet. They form a ring, of which the first few are shown, the
/// first at the bottom; so leafing forward lifts the top card off and slips the ring's last one in beneath.
class PileOrder {
public:
    static constexpr int maxCardsVisibleInStack = 5;

    explicit PileOrder(int numCardsInStack) : ring_(numCardsInStack) {
        std::iota(ring_.begin(), ring_.end(), 0);
    }

    int unmastered() const { return static_cast<int>(ring_.size()); }
    bool canLeaf() const { return unmastered() > 1; }

    /// The cards' numbers from the deal, bottom first.
    std::span<const int> shown() const {
        return std::span{ring_}.first(std::min(unmastered(), maxCardsVisibleInStack));
    }
    int top() const { return shown().back(); }

    void next() { std::rotate(ring_.begin(), ring_.end() - 1, ring_.end()); }
    void previous() { std::rotate(ring_.begin(), ring_.begin() + 1, ring_.end()); }

    void masterTop() {
        const bool hasHiddenCards = unmastered() > maxCardsVisibleInStack;
        std::erase(ring_, top());
        if (hasHiddenCards) next();
    }

private:
    std::vector<int> ring_;
};

}  // namespace plumora
