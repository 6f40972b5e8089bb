/*
 * Walks the display tree in two orders: front to back to find what a touch hits, back to front to
 * list what is drawn. Touches are carried inwards into each object's own coordinates, drawn
 * objects outwards to the screen's. A touch gathers its targets first and is then offered to them
 * in turn, unless a focus node takes it alone.
 */
#include "platform/display/stage.h"

#include <vector>

namespace plumora {
namespace {

/// Appends what lies under `point`, which is in the coordinates of the object's parent: top first, and a
/// group after its children. Returns whether the object was hit.
bool collectHits(const std::shared_ptr<DisplayObject>& object, Vec2 point, std::vector<Node>& hits) {
    // An invisible object hides its children from touches too, unless it is marked hit-testable.
    if (object->alpha <= 0 && !object->hitTestable) return false;
    const Vec2 local = object->toParent().inverse(point);
    bool hit = !object->isGroup() && object->contentRect().contains(local);
    for (auto child = object->children.rbegin(); child != object->children.rend(); ++child) {
        // The recursive call stands first, so that `||` cannot skip it after a hit in front;
        // siblings behind must still be collected.
        hit = collectHits(*child, local, hits) || hit;
    }
    if (hit && object->touches.hasListeners()) hits.emplace_back(object);
    return hit;
}

void collectShown(const DisplayObject& object, const Transform& parentToScreen, double parentAlpha,
                  std::vector<ShownObject>& shown) {
    // Alphas multiply down the tree: 0.5 in a 0.5 group gives 0.25, and a group at 0 hides its
    // whole subtree.
    const double alpha = parentAlpha * object.alpha;
    if (alpha <= 0) return;
    const Transform toScreen = parentToScreen * object.toParent();
    if (!object.isGroup()) shown.push_back({object, toScreen, alpha});
    for (const auto& child : object.children) collectShown(*child, toScreen, alpha, shown);
}

int countDescendants(const DisplayObject& object) {
    int count = 0;
    for (const auto& child : object.children) count += 1 + countDescendants(*child);
    return count;
}

}  // namespace

Stage::Stage(Assets& assets) : context_{assets}, root_(std::make_shared<DisplayObject>()) {
    root_->context = &context_;
}

int Stage::nodeCount() const {
    return countDescendants(*root_);
}

std::vector<ShownObject> Stage::shown() const {
    std::vector<ShownObject> shown;
    collectShown(*root_, {}, 1, shown);
    return shown;
}

void Stage::touch(TouchEvent event) {
    std::vector<Node> targets;
    if (focus_.exists()) {
        targets.push_back(focus_);
    } else {
        collectHits(root_, event.position, targets);
    }
    for (const Node& target : targets) {
        if (auto* touches = target.touches()) touches->emit(event);
        if (event.handled) return;
    }
}

}  // namespace plumora
