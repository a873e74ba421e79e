// Rectangles and transforms of the plane. Like the canvas and the screen, they have y pointing up.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

// An upright rectangle, from its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min() + size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 low(std::max(x, other.x), std::max(y, other.y));
        const Vec2 high(std::min(max().x, other.max().x), std::min(max().y, other.max().y));
        return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
    }

    bool operator==(const Rect&) const = default;
};

// Where a plane's two axes and its origin end up.
struct Affine2 {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine2 Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine2 Scale(Vec2 factor) { return {{factor.x, 0}, {0, factor.y}, {0, 0}}; }
    // Counter-clockwise.
    static Affine2 Rotation(float degrees) {
        const float cosine = std::cos(degrees * Math::DegToRad);
        const float sine = std::sin(degrees * Math::DegToRad);
        return {{cosine, sine}, {-sine, cosine}, {0, 0}};
    }

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    // How much longer each axis becomes.
    Vec2 stretch() const { return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)}; }

    // The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = Apply(rect.center());
        const Vec2 size(std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                        std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height));
        return Rect::FromCorners(center - size / 2.0f, center + size / 2.0f);
    }

    float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    // Undoes this one; a flat transform (no area) gives one that maps everything to the origin.
    Affine2 Inverse() const {
        const float det = determinant();
        if (det == 0)
            return Scale({0, 0});
        const Affine2 linear{{yAxis.y / det, -xAxis.y / det}, {-yAxis.x / det, xAxis.x / det}, {0, 0}};
        return {linear.xAxis, linear.yAxis, -linear.ApplyToVector(origin)};
    }

    // Applies `inner` first.
    Affine2 operator*(const Affine2& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

} // namespace ostrabay
