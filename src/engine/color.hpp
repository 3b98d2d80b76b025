#pragma once

#include <algorithm>

namespace glyph {

/// Components from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color from255(double r, double g, double b, double a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color opaque() const { return withAlpha(1); }
    /// Lighter or darker by `factor`; a component above 1 counts as 1.
    constexpr Color times(double factor) const {
        return {std::min(r * factor, 1.0), std::min(g * factor, 1.0), std::min(b * factor, 1.0), a};
    }
    bool operator==(const Color&) const = default;
};

/// Runs from `color1` at the top down to `color2`.
struct Gradient {
    Color color1;
    Color color2;
};

/// A plain colour or a gradient: `rect->fill = {1, 0, 0}`, `rect->fill = cl_light_gradient`.
struct Paint {
    Color top;
    Color bottom;

    constexpr Paint() = default;
    constexpr Paint(double r, double g, double b, double a = 1) : Paint(Color{r, g, b, a}) {}
    constexpr Paint(Color color) : top(color), bottom(color) {}
    constexpr Paint(Gradient gradient) : top(gradient.color1), bottom(gradient.color2) {}
    bool operator==(const Paint&) const = default;
};

} // namespace glyph
