#include "platform/display/display_object.h"

namespace plumora {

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
