/*
 * Compares two frames' lists of drawn objects and turns the differences into rectangles to draw
 * again. `changedAreas` gathers raw footprints, which may overlap or repeat; `mergedAreas` takes
 * such a list and joins it down to a limit, and `areaOf` adds up a list. Nothing is kept between
 * calls, so the caller supplies both frames.
 */
#include "platform/render/frame_changes.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace plumora {
namespace {

/// Joining two rectangles may cover this much that neither did: less than another pass would cost.
constexpr double toleratedWastePixels = 64 * 64;

double areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

// Negative when the two overlap enough: two equal 10 by 10 rectangles give 100 - 100 - 100 = -100,
// so duplicates are joined.
double wasteOfJoining(const Rect& a, const Rect& b) {
    return areaOf(united(a, b)) - areaOf(a) - areaOf(b);
}

}  // namespace

std::vector<Rect> changedAreas(const std::vector<DrawnObject>& before, const std::vector<DrawnObject>& now) {
    std::unordered_map<const DisplayObject*, std::size_t> placeBefore;
    for (std::size_t index = 0; index < before.size(); ++index)
        placeBefore.emplace(before[index].object, index);
    std::vector<bool> stayed(before.size());
    std::vector<Rect> areas;
    const auto add = [&areas](const Rect& area) {
        if (!area.empty()) areas.push_back(area);
    };
    // An object that is now above one that was above it has changed places with it, and the pixels where the
    // two overlap lie in its own footprint, before and now.
    std::optional<std::size_t> highestBefore;
    for (const DrawnObject& drawn : now) {
        const auto found = placeBefore.find(drawn.object);
        if (found == placeBefore.end()) {
            add(drawn.footprint);
            continue;
        }
        const DrawnObject& old = before[found->second];
        stayed[found->second] = true;
        // With A, B, C before and C, A, B now, C sets the highest place to 2, then A (0) and B (1)
        // fall below it and are added, while C need not be.
        const bool overtaken = highestBefore && found->second < *highestBefore;
        highestBefore = std::max(highestBefore.value_or(0), found->second);
        if (overtaken || old.stroke != drawn.stroke) {
            add(old.footprint);
            add(drawn.footprint);
        }
    }
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!stayed[index]) add(before[index].footprint);
    }
    return areas;
}

std::vector<Rect> mergedAreas(const std::vector<Rect>& areas, int most) {
    std::vector<Rect> merged;
    for (Rect area : areas) {
        // Each join may bring the result close to another one.
        for (auto near = merged.begin(); near != merged.end();) {
            if (wasteOfJoining(*near, area) > toleratedWastePixels) {
                ++near;
                continue;
            }
            area = united(area, *near);
            merged.erase(near);
            // Erasing invalidates the iterator, and the grown area may now suit a rectangle
            // already passed over. Each restart follows a removal, so the loop ends.
            near = merged.begin();
        }
        merged.push_back(area);
    }
    // A limit below 1 counts as 1, so at least two rectangles remain here and the initial pair 0
    // and 1 exists.
    while (merged.size() > static_cast<std::size_t>(std::max(most, 1))) {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        double leastWaste = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < merged.size(); ++i) {
            for (std::size_t j = i + 1; j < merged.size(); ++j) {
                if (const double waste = wasteOfJoining(merged[i], merged[j]); waste < leastWaste) {
                    leastWaste = waste;
                    cheapest = {i, j};
                }
            }
        }
        merged[cheapest.first] = united(merged[cheapest.first], merged[cheapest.second]);
        // The second index is the larger, so erasing it leaves the joined rectangle in its place.
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    }
    return merged;
}

// Pixels where rectangles overlap count once for each of them.
double areaOf(const std::vector<Rect>& areas) {
    double total = 0;
    for (const Rect& area : areas) total += areaOf(area);
    return total;
}

}  // namespace plumora
