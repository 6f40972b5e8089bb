#include "platform/display/display_object.h"

#include <cmath>

namespace plumora {

Transform DisplayObject::toParent() const {
    Transform map = Transform::place(position, rotation, scale, pivot);
    if (!parent || outerOffset == Vec2{}) return map;
    // Taken back through the parent's own scale and turn, the shift comes out as it was given, one level up.
    const Transform parentMap = parent->toParent();
    const Vec2 shift = parentMap.inverse(parentMap.offset + outerOffset);
    if (std::isfinite(shift.x) && std::isfinite(shift.y)) map.offset = map.offset + shift;
    return map;
}

Rect DisplayObject::contentRect() const {
    return Rect::around({(0.5 - anchor.x) * size.width, (0.5 - anchor.y) * size.height}, size);
}

std::optional<Rect> DisplayObject::localBounds() const {
    if (!isGroup()) return contentRect();
    std::optional<Rect> bounds;
    for (const auto& child : children) {
        if (const auto own = child->localBounds()) {
            const Rect placed = child->toParent()(*own);
            bounds = bounds ? united(*bounds, placed) : placed;
        }
    }
    return bounds;
}

}  // namespace plumora
