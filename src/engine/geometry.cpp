/*
 * Does the matrix work behind placing, measuring and hit testing.
 */
#include "engine/geometry.hpp"

#include <cmath>
#include <numbers>

namespace glyph {

Transform Transform::placing(Point position, double degrees, double xScale, double yScale) {
    // Skips the trigonometry, so unturned objects keep exact coefficients.
    if (degrees == 0) return {xScale, 0, 0, yScale, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

// Maps the centre and sums the absolute reach of both sides, so mirroring cannot swap the edges. A
// 100 x 20 box turned by 90 degrees becomes 20 x 100.
Bounds Transform::operator()(const Bounds& bounds) const {
    const Point centre = (*this)(bounds.center());
    const double halfWidth = (std::abs(a) * bounds.width() + std::abs(c) * bounds.height()) / 2;
    const double halfHeight = (std::abs(b) * bounds.width() + std::abs(d) * bounds.height()) / 2;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Transform> Transform::inverse() const {
    const double det = a * d - b * c;
    // Rejects zero, subnormal, infinite and NaN determinants; a scale of 0 on one axis ends here.
    if (!std::isnormal(det)) return std::nullopt;
    // For a scale of 2 and tx = 10, the inverse has a = 0.5 and tx = -5, which takes 30 back to
    // 10.
    return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace glyph
