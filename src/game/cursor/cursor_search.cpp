/*
 * Finds the card that an arrow leads to in up to three scans: the next card in line, then one to
 * wrap round to, then whichever lies ahead. Each scan runs through the indices in the arrow's
 * direction, except the last, which runs upwards. The first match wins and no distances are
 * compared, so `spots` must run left to right and top to bottom for the nearest card to be found.
 */
#include "game/cursor/cursor_search.h"

#include <cmath>
#include <optional>

namespace plumora {
namespace {

constexpr double looseColumnReach = 100;

/// Where a card lies as seen from the current one, looking the way the arrow points.
struct Bearing {
    double ahead;
    double aside;
    int laterInOrder;
};

bool isNext(Bearing card, bool vertical, CursorRules rules) {
    if (!vertical && rules.walksInOrder) return card.laterInOrder > 0;
    const bool inLine = vertical && rules.looseColumns ? card.aside < looseColumnReach : card.aside == 0;
    return inLine && card.ahead > 0;
}

// The scan starts at the far end, so the first card behind is the farthest one: Right from the
// last of a row of four lands on its first.
bool isAroundTheEnd(Bearing card, bool vertical, CursorRules rules) {
    if (!vertical && rules.walksInOrder) return true;
    return (!vertical || rules.wrapsColumns) && card.aside == 0 && card.ahead < 0;
}

}  // namespace

int searchCard(std::span<const CursorSpot> spots, int current, Direction direction, CursorRules rules) {
    const bool vertical = isVertical(direction);
    const int way = direction == Direction::Right || direction == Direction::Down ? 1 : -1;
    const int count = static_cast<int>(spots.size());

    const auto firstFree = [&](int order, auto accepts) -> std::optional<int> {
        for (int index = order > 0 ? 0 : count - 1; index >= 0 && index < count; index += order) {
            const Vec2 offset = spots[index].slot - spots[current].slot;
            const Bearing bearing{way * (vertical ? offset.y : offset.x),
                                  std::abs(vertical ? offset.x : offset.y), way * (index - current)};
            if (spots[index].free && accepts(bearing)) return index;
        }
        return std::nullopt;
    };

    if (const auto next = firstFree(way, [&](Bearing card) { return isNext(card, vertical, rules); }))
        return *next;
    if (const auto wrapped =
            firstFree(way, [&](Bearing card) { return isAroundTheEnd(card, vertical, rules); })) {
        return *wrapped;
    }
    // Settles for the lowest free index ahead, however far aside it lies.
    return firstFree(1, [](Bearing card) { return card.ahead > 0; }).value_or(current);
}

}  // namespace plumora
