#pragma once

#include "engine/object.hpp"

namespace glyph {

/// Whether the object is that group, or stands in it at any depth.
bool liesIn(const Ref<Object>& object, const Ref<Group>& group);

/// For a screen or dialog on its way out: an unseen layer over `area` of the group takes all further
/// input, and the rest of a touch that one of its controls is holding.
void shieldFromInput(const Ref<Group>& group, const Bounds& area);

} // namespace glyph
