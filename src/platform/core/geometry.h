#pragma once

#include <cstdint>

namespace plumora {

/// A point or an offset in content units; y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr Size operator*(Size a, double factor) { return {a.width * factor, a.height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    /// The edges count as outside.
    constexpr bool encloses(Vec2 p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }

    /// Whether it has no area, as the intersection of two rectangles that lie apart.
    constexpr bool empty() const { return !(left < right && top < bottom); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

Rect united(const Rect& a, const Rect& b);
Rect intersection(const Rect& a, const Rect& b);

/// An affine map: x' = a x + c y + offset.x, y' = b x + d y + offset.y.
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    Vec2 offset;

    /// Scales, then turns clockwise about `pivot`, then puts the pivot at `position`.
    static Transform place(Vec2 position, double degrees, Vec2 scale, Vec2 pivot);
    /// Stretches and moves `from` onto `to`.
    static Transform between(const Rect& from, const Rect& to);

    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// The lengths of the sides of the mapped rectangle, however it is turned or mirrored.
    Size sides(Size size) const;
    /// The point that maps to `p`; not a number when the map flattens the plane.
    Vec2 inverse(Vec2 p) const;

    /// The map that applies `inner` first.
    friend Transform operator*(const Transform& outer, const Transform& inner);
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace plumora
