#include "frame/text_input.hpp"

#include "engine/services/native_widgets.hpp"

namespace glyph {
namespace {

struct OrientationMark {
    bool reoriented = false;
};

} // namespace

void closeTextField(App& app) {
    if (app.engine.services.native) app.engine.services.native->setKeyboardFocus({});
}

void reOrient(App& app, const Ref<Group>& group) {
    const Orientation held = app.engine.device.orientation();
    if (held != Orientation::portrait && held != Orientation::portraitUpsideDown) return;
    for (const Ref<Object>& child : group->children()) {
        if (child->hasEventListener(UserInputEvent::eventName))
            child->attached<OrientationMark>().reoriented = held == Orientation::portraitUpsideDown;
        if (const auto inner = child.as<Group>()) reOrient(app, inner);
    }
}

} // namespace glyph
