#include "saga/shrink_items.hpp"

namespace glyph::saga {
namespace {

/// On an object from the moment it shrinks until it is back.
struct Shrunk {
    double shashed_xScale = 1, shashed_yScale = 1;
    Animation motion;
};

void shrink(App& app, const Ref<Object>& object) {
    // A second modal must not take the shrunk scale for the object's own.
    if (!object->findAttached<Shrunk>()) object->attached<Shrunk>() = {object->xScale, object->yScale};
    Animation& motion = object->attached<Shrunk>().motion;
    motion.cancel();
    motion = app.animations.to(object, {.time = 100ms, .scale = 0.01, .onComplete = [object] {
                                            if (object) object->isVisible = false;
                                        }});
}

void bringBack(App& app, const Ref<Object>& object) {
    object->isVisible = true;
    Shrunk* shrunk = object->findAttached<Shrunk>();
    if (!shrunk) return;
    const auto forget = [object] {
        if (object) object->detach<Shrunk>();
    };
    shrunk->motion.cancel();
    shrunk->motion = app.animations.to(object, {.time = 100ms,
                                                .xScale = shrunk->shashed_xScale,
                                                .yScale = shrunk->shashed_yScale,
                                                .onComplete = forget});
}

} // namespace

void shrinkItems(App& app, bool restore) {
    for (const Ref<Object>& object : app.globalRegistry.shrink_these)
        if (object) (restore ? bringBack : shrink)(app, object);
}

} // namespace glyph::saga
