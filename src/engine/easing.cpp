/*
 * Maps a fraction of time to a fraction of change. The helpers give the "in" shapes and the fall
 * of the bounce; ease() mirrors a shape f into its "out" form as 1 - f(1 - t).
 */
#include "engine/easing.hpp"

#include <cmath>

namespace glyph {
namespace {

constexpr double overshoot = 1.70158; // ten percent

double quad(double t) {
    return t * t;
}

// Gives 2^-10, about 0.001, at 0; ease() answers the ends itself, so the curve still starts at
// exactly 0.
double expo(double t) {
    return std::exp2(10 * (t - 1));
}

// Dips below 0 before it rises: back(0.5, 1.70158) is about -0.088.
double back(double t, double pull) {
    return t * t * ((pull + 1) * t - pull);
}

/// A fall and three rebounds, each a quarter as high as the one before.
double bounce(double t) {
    const double u = t * 2.75;
    if (u < 1) return quad(u);
    if (u < 2) return quad(u - 1.5) + 0.75;
    if (u < 2.5) return quad(u - 2.25) + 0.9375;
    return quad(u - 2.625) + 0.984375;
}

} // namespace

double ease(Easing curve, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
    case Easing::linear: return t;
    case Easing::inQuad: return quad(t);
    case Easing::outQuad: return 1 - quad(1 - t);
    // Each half runs the curve at double speed and half height: 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    case Easing::inOutQuad: return t < 0.5 ? quad(2 * t) / 2 : 1 - quad(2 - 2 * t) / 2;
    case Easing::outQuart: return 1 - quad(quad(1 - t));
    case Easing::inExpo: return expo(t);
    case Easing::outExpo: return 1 - expo(1 - t);
    case Easing::inBack: return back(t, overshoot);
    case Easing::outBack: return 1 - back(1 - t, overshoot);
    case Easing::inOutBack:
        return t < 0.5 ? back(2 * t, overshoot * 1.525) / 2 : 1 - back(2 - 2 * t, overshoot * 1.525) / 2;
    case Easing::outBounce: return bounce(t);
    }
    return t;
}

} // namespace glyph
