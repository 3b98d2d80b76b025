#pragma once

#include "desktop/graphics/draw_list.hpp"
#include "engine/color.hpp"

#include <cmath>

namespace glyph::desktop {

/// A box with round corners, filled or drawn as a band along its inside.
struct Outline {
    Bounds box;
    double radius = 0;
    std::optional<double> thickness;
};

/// An upright box of an object's own coordinates, and what fills it.
struct Patch {
    Bounds box;
    Paint paint;
    /// What the paint's gradient and the texture's region are stretched over.
    Bounds frame = box;
    Material material{.opaque = true}; // opaque: the source has no holes
    Bounds region;
    std::optional<Outline> outline;
};

/// What an object inherits from the groups around it, and where its quads go.
struct Brush {
    struct ActiveMask {
        unsigned texture = 0;
        Transform fromPixels;
    };

    std::vector<Quad>* quads;
    PixelSize target;
    Transform toPixels;
    double alpha = 1;
    std::array<ActiveMask, maxMasks> masks{};
    int maskCount = 0;

    /// Pixels for each unit along the object's own axes.
    Size scale() const { return {std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)}; }
    /// Whether the object's axes lie along those of the screen.
    bool isUpright() const { return std::abs(toPixels.b) + std::abs(toPixels.c) < 1e-6; }
    /// The box of an upright object with its edges moved to whole pixels, and at least one across.
    Bounds snapped(const Bounds& box) const;

    void paint(const Patch& patch) const;
};

inline Bounds grown(const Bounds& box, double x, double y) {
    return {box.xMin - x, box.yMin - y, box.xMax + x, box.yMax + y};
}

} // namespace glyph::desktop
