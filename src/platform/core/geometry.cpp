/*
 * Combines upright rectangles, and builds, applies, inverts and chains the affine maps that place
 * display objects. Nothing here keeps state; a map that cannot be inverted answers with NaN.
 */
#include "platform/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace plumora {

Rect united(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Rect intersection(const Rect& a, const Rect& b) {
    // Rectangles that lie apart come out inverted: spans 0 to 2 and 5 to 8 give left 5 and right
    // 2, which Rect::empty reports.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

Transform Transform::place(Vec2 position, double degrees, Vec2 scale, Vec2 pivot) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    Transform map{cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, {}};
    // The offset is still zero here, so map(pivot) is the pivot scaled and turned only;
    // subtracting it makes the pivot land on `position`.
    map.offset = position - map(pivot);
    return map;
}

Transform Transform::between(const Rect& from, const Rect& to) {
    return place(to.centre(), 0, {to.width() / from.width(), to.height() / from.height()}, from.centre());
}

Rect Transform::operator()(const Rect& rect) const {
    // Absolute values keep turned or mirrored sides from cancelling out: a 4 by 2 rectangle turned
    // by 90 degrees gets a box 2 by 4.
    const double width = std::abs(a) * rect.width() + std::abs(c) * rect.height();
    const double height = std::abs(b) * rect.width() + std::abs(d) * rect.height();
    return Rect::around((*this)(rect.centre()), {width, height});
}

Size Transform::sides(Size size) const {
    return {std::hypot(a, b) * size.width, std::hypot(c, d) * size.height};
}

Vec2 Transform::inverse(Vec2 p) const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr double nowhere = std::numeric_limits<double>::quiet_NaN();
        return {nowhere, nowhere};
    }
    const Vec2 q = p - offset;
    return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // The inner offset is a point in the outer map's input, so it takes the outer shift as well as
    // the factors.
    return {outer.a * inner.a + outer.c * inner.b, outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d, outer.b * inner.c + outer.d * inner.d,
            outer(inner.offset)};
}

}  // namespace plumora
