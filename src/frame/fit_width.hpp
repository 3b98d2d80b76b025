#pragma once

#include "engine/object.hpp"

namespace glyph {

/// Sets the object's scale so that it is no wider than `width`, and never larger than its natural size.
/// Unlike a label's `maxWidth`, this is measured.
inline void fitWidth(Object& object, double width) {
    object.setScale(object.width() > width ? width / object.width() : 1);
}

} // namespace glyph
