#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/geometry.h"
#include "platform/core/signal.h"
#include "platform/display/assets.h"
#include "platform/input/events.h"

namespace plumora {

struct DisplayObject;

/// A picture of the resource folder and its size in content units.
struct Picture {
    std::string_view file;
    Size size;
};

/// A handle to a group, picture, rectangle or text on the stage. The object belongs to its parent; once it is
/// gone, the handle ignores every change and answers with zeros. Setters return the handle, so they chain.
class Node {
public:
    Node() = default;
    explicit Node(std::weak_ptr<DisplayObject> object) : object_(std::move(object)) {}

    bool exists() const { return !object_.expired(); }
    friend bool operator==(const Node& a, const Node& b) { return a.object_.lock() == b.object_.lock(); }

    // New children of a group stand at its origin, above its other children.
    Node addGroup() const;
    /// A picture that cannot be loaded gives an empty group.
    Node addImage(const PictureFile& file, Size size) const;
    Node addImage(Picture picture) const { return addImage({std::string{picture.file}}, picture.size); }
    Node addRectangle(Size size, double cornerRadius = 0) const;
    Node addText(std::string text, TextStyle style) const;

    void remove() const;
    void removeChildren() const;
    Node toFront() const;
    Node toBack() const;

    Vec2 position() const;
    double x() const { return position().x; }
    double y() const { return position().y; }
    Vec2 scale() const;
    double rotation() const;
    double alpha() const;

    Node setPosition(Vec2 position) const;
    Node setX(double x) const { return setPosition({x, y()}); }
    Node setY(double y) const { return setPosition({x(), y}); }
    Node moveBy(Vec2 offset) const { return setPosition(position() + offset); }
    /// Shifts the object by `offset` in the units of its group's parent, however the group is scaled or
    /// turned: a shadow keeps its distance from a card that swells or tilts.
    Node setOuterOffset(Vec2 offset) const;
    /// A negative factor mirrors.
    Node setScale(Vec2 scale) const;
    Node setScale(double scale) const { return setScale({scale, scale}); }
    /// In degrees, clockwise.
    Node setRotation(double degrees) const;
    /// At 0 an object is neither drawn nor touched.
    Node setAlpha(double alpha) const;
    Node show() const { return setAlpha(1); }
    Node hide() const { return setAlpha(0); }
    /// The colour of a text or a rectangle; a picture is multiplied by it.
    Node setTint(Color tint) const;
    Node setText(std::string text) const;
    /// The point of a picture, rectangle or text that stands at its position, in fractions of its size.
    Node setAnchor(Vec2 anchor) const;
    /// Only the part of a picture inside `mask`, in its local coordinates, is drawn.
    Node setMask(const Rect& mask) const;
    /// Lets an object take touches although it is hidden, as long as its group is not.
    Node setHitTestable() const;
    /// From now on the group's position means the present centre of its children, hidden ones included.
    Node centreOnChildren() const;

    /// The upright box around the object, in its parent's coordinates.
    Rect bounds() const;
    Rect screenBounds() const;
    Vec2 localToScreen(Vec2 point = {}) const;
    Vec2 screenToLocal(Vec2 point) const;

    /// Null once the object is gone. Listen with `Scope::onTouch`.
    Signal<TouchEvent&>* touches() const;

private:
    template <class Value>
    Value get(Value DisplayObject::*field) const;
    template <class Value>
    Node set(Value DisplayObject::*field, const Value& value) const;

    std::weak_ptr<DisplayObject> object_;
};

}  // namespace plumora
