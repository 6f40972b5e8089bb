#pragma once

#include <memory>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/node.h"

namespace plumora {

/// A picture, rectangle or text as its groups put it on the screen.
struct ShownObject {
    const DisplayObject& object;
    Transform toScreen;
    double alpha = 1;
};

/// The display tree: everything that is drawn and touched. Its coordinates are the screen's content units.
class Stage {
public:
    explicit Stage(Assets& assets);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Node root() const { return Node{root_}; }
    int nodeCount() const;
    /// All but the groups and what is hidden, bottom first. It holds until the stage changes.
    std::vector<ShownObject> shown() const;

    /// Offers a touch, top down, to the objects that are under it at this moment, until one handles it.
    void touch(TouchEvent event);
    /// All touches go to `node` alone, wherever they are, until it is gone or an empty handle is set.
    void setTouchFocus(Node node) { focus_ = std::move(node); }

    /// Whether anything has changed since the last call.
    bool takeChanged() { return std::exchange(context_.changed, false); }

private:
    DisplayContext context_;
    std::shared_ptr<DisplayObject> root_;
    Node focus_;
};

}  // namespace plumora
