/*
 * Turns calls on weak handles into changes to the display tree. The object is locked for the
 * length of a call, and one that is gone yields zeros, an empty handle or no effect. A parent's
 * list owns its children, and the order of that list is their stacking order. Changes set a flag
 * in the context, which marks the stage as different from what was last drawn.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <cassert>

#include "platform/display/display_object.h"

namespace plumora {
namespace {

Node addChild(DisplayObject& parent, DisplayObject::Content content, Size size) {
    assert(parent.isGroup());
    auto child = std::make_shared<DisplayObject>();
    // The context is handed down from parent to child, so a whole tree shares one changed flag and
    // one Assets.
    child->context = parent.context;
    child->parent = &parent;
    child->content = std::move(content);
    child->size = size;
    parent.children.push_back(child);
    parent.context->changed = true;
    return Node{child};
}

/// Calls `change` with the object's siblings and its place among them, unless it is gone or is the root.
template <class Change>
void rearrange(const std::shared_ptr<DisplayObject>& object, Change change) {
    if (!object || !object->parent) return;
    auto& siblings = object->parent->children;
    change(siblings, std::ranges::find(siblings, object));
    // `change` may have erased the object from its parent's list; the caller's locked pointer
    // keeps it alive for this line.
    object->context->changed = true;
}

}  // namespace

template <class Value>
Value Node::get(Value DisplayObject::*field) const {
    const auto object = object_.lock();
    // A lost object reads as Value{}, so even scale and alpha come back as 0, not as their default
    // of 1.
    return object ? (*object).*field : Value{};
}

template <class Value>
Node Node::set(Value DisplayObject::*field, const Value& value) const {
    if (const auto object = object_.lock(); object && (*object).*field != value) {
        (*object).*field = value;
        object->context->changed = true;
    }
    return *this;
}

Node Node::addGroup() const {
    const auto object = object_.lock();
    return object ? addChild(*object, DisplayObject::Group{}, {}) : Node{};
}

Node Node::addImage(const PictureFile& file, Size size) const {
    const auto object = object_.lock();
    // A failed load and a lost object both end in addGroup, which gives an empty group for the
    // first and an empty handle for the second.
    return object && object->context->assets.load(file) ? addChild(*object, file, size) : addGroup();
}

Node Node::addRectangle(Size size, double cornerRadius) const {
    const auto object = object_.lock();
    return object ? addChild(*object, DisplayObject::Rectangle{cornerRadius}, size) : Node{};
}

Node Node::addText(std::string text, TextStyle style) const {
    const auto object = object_.lock();
    if (!object) return {};
    // Has to come before the next line, which moves the text and style away.
    const Size size = object->context->assets.measure(text, style);
    return addChild(*object, DisplayObject::Text{std::move(text), std::move(style)}, size);
}

void Node::remove() const {
    rearrange(object_.lock(), [](auto& siblings, auto place) { siblings.erase(place); });
}

void Node::removeChildren() const {
    set(&DisplayObject::children, {});
}

Node Node::toFront() const {
    // The list runs bottom first, so the front is its end: moving B in A, B, C gives A, C, B, and
    // the others keep their order.
    rearrange(object_.lock(),
              [](auto& siblings, auto place) { std::rotate(place, place + 1, siblings.end()); });
    return *this;
}

Node Node::toBack() const {
    rearrange(object_.lock(),
              [](auto& siblings, auto place) { std::rotate(siblings.begin(), place, place + 1); });
    return *this;
}

Vec2 Node::position() const {
    return get(&DisplayObject::position);
}

Vec2 Node::scale() const {
    return get(&DisplayObject::scale);
}

double Node::rotation() const {
    return get(&DisplayObject::rotation);
}

double Node::alpha() const {
    return get(&DisplayObject::alpha);
}

Node Node::setPosition(Vec2 position) const {
    return set(&DisplayObject::position, position);
}

Node Node::setOuterOffset(Vec2 offset) const {
    return set(&DisplayObject::outerOffset, offset);
}

Node Node::setScale(Vec2 scale) const {
    return set(&DisplayObject::scale, scale);
}

Node Node::setRotation(double degrees) const {
    return set(&DisplayObject::rotation, degrees);
}

Node Node::setAlpha(double alpha) const {
    return set(&DisplayObject::alpha, std::clamp(alpha, 0.0, 1.0));
}

Node Node::setTint(Color tint) const {
    return set(&DisplayObject::tint, tint);
}

Node Node::setText(std::string text) const {
    const auto object = object_.lock();
    // Null for a group, picture or rectangle, so that the call leaves them as they are.
    auto* content = object ? std::get_if<DisplayObject::Text>(&object->content) : nullptr;
    if (content && content->text != text) {
        object->size = object->context->assets.measure(text, content->style);
        content->text = std::move(text);
        object->context->changed = true;
    }
    return *this;
}

Node Node::setAnchor(Vec2 anchor) const {
    return set(&DisplayObject::anchor, anchor);
}

Node Node::setMask(const Rect& mask) const {
    return set(&DisplayObject::mask, std::optional{mask});
}

Node Node::setHitTestable() const {
    return set(&DisplayObject::hitTestable, true);
}

Node Node::centreOnChildren() const {
    const auto object = object_.lock();
    // The position stays, so the children shift: if their box runs from 0 to 100 across, the
    // pivot's x becomes 50, and an unscaled, unturned group that had its pivot at 0 appears 50
    // units further left.
    return object ? set(&DisplayObject::pivot, object->localBounds().value_or(Rect{}).centre()) : *this;
}

Rect Node::bounds() const {
    const auto object = object_.lock();
    return object ? object->toParent()(object->localBounds().value_or(Rect{})) : Rect{};
}

Rect Node::screenBounds() const {
    const auto object = object_.lock();
    return object ? object->toScreen()(object->localBounds().value_or(Rect{})) : Rect{};
}

Vec2 Node::localToScreen(Vec2 point) const {
    const auto object = object_.lock();
    return object ? object->toScreen()(point) : Vec2{};
}

Vec2 Node::screenToLocal(Vec2 point) const {
    const auto object = object_.lock();
    // If a scale of 0 on the way up flattens the map, both coordinates are NaN, and Rect::contains
    // is then false.
    return object ? object->toScreen().inverse(point) : Vec2{};
}

Signal<TouchEvent&>* Node::touches() const {
    const auto object = object_.lock();
    // The plain pointer does not keep the object alive, so it must not be kept beyond the object's
    // life.
    return object ? &object->touches : nullptr;
}

}  // namespace plumora
