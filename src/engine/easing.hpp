#pragma once

namespace glyph {

enum class Easing {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    outQuart,
    inExpo,
    outExpo,
    inBack,
    outBack,
    inOutBack,
    outBounce,
};

/// How far along a change is at the fraction `t` of its time: 0 at 0 and 1 at 1.
double ease(Easing curve, double t);

} // namespace glyph
