#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/signal.h"
#include "platform/display/assets.h"
#include "platform/input/events.h"

namespace plumora {

/// What all the objects of one stage share.
struct DisplayContext {
    Assets& assets;
    bool changed = true;  ///< Since the stage was last drawn.
};

/// One object of the display tree, as the platform sees it. The game goes through `Node`.
struct DisplayObject {
    struct Group {};
    struct Rectangle {
        double cornerRadius = 0;
    };
    struct Text {
        std::string text;
        TextStyle style;
    };
    using Content = std::variant<Group, Rectangle, PictureFile, Text>;

    DisplayContext* context = nullptr;
    DisplayObject* parent = nullptr;
    std::vector<std::shared_ptr<DisplayObject>> children;  ///< Bottom first.

    Content content;
    Size size;  ///< Of the content, which lies around the local origin as `anchor` says.
    Vec2 anchor{0.5, 0.5};
    Vec2 pivot;  ///< The local point that stands at `position`.
    Vec2 position;
    Vec2 outerOffset;  ///< A further shift in the parent's own parent's units, which its scale and turn leave
                       ///< alone.
    Vec2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    Color tint;
    std::optional<Rect> mask;
    bool hitTestable = false;
    Signal<TouchEvent&> touches;

    bool isGroup() const { return std::holds_alternative<Group>(content); }
    /// The content's rectangle in local coordinates.
    Rect contentRect() const;
    /// The box around the content, or around all children of a group, in local coordinates.
    std::optional<Rect> localBounds() const;
    Transform toParent() const;
    Transform toScreen() const { return parent ? parent->toScreen() * toParent() : toParent(); }
};

}  // namespace plumora
