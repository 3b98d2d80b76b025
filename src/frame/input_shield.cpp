#include "frame/input_shield.hpp"

#include "engine/display.hpp"

namespace glyph {

bool liesIn(const Ref<Object>& object, const Ref<Group>& group) {
    return object && (object == group || liesIn(object->parent(), group));
}

// The fill is clear because one more blended layer over the whole screen costs a frame more than it shows.
void shieldFromInput(const Ref<Group>& group, const Bounds& area) {
    Display& display = group->display();
    auto shield = group->insert(
        display.newRect(area.center().x, area.center().y, area.width(), area.height(), {0, 0, 0, 0}));
    shield->swallowInput();
    if (liesIn(display.focus(), group)) display.setFocus(shield);
}

} // namespace glyph
