#pragma once

#include <algorithm>
#include <optional>

namespace glyph {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static Bounds centred(Size size) {
        return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
    }

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    /// Edges count as inside.
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    Bounds joined(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    bool operator==(const Bounds&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The y axis points down.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Point position, double degrees, double xScale, double yScale);
    static Transform moving(double x, double y) { return {1, 0, 0, 1, x, y}; }

    Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped one.
    Bounds operator()(const Bounds& bounds) const;
    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
    /// Absent when the transform flattens the plane.
    std::optional<Transform> inverse() const;
};

/// The point of an object's box that stands at its position, as fractions of width and height.
struct Anchor {
    double x = 0.5;
    double y = 0.5;

    static const Anchor TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft,
        BottomCenter, BottomRight;
};

inline constexpr Anchor Anchor::TopLeft{0, 0}, Anchor::TopCenter{0.5, 0}, Anchor::TopRight{1, 0};
inline constexpr Anchor Anchor::CenterLeft{0, 0.5}, Anchor::Center{0.5, 0.5}, Anchor::CenterRight{1, 0.5};
inline constexpr Anchor Anchor::BottomLeft{0, 1}, Anchor::BottomCenter{0.5, 1}, Anchor::BottomRight{1, 1};

} // namespace glyph
