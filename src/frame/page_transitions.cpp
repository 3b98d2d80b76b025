#include "frame/page_transitions.hpp"

#include "frame/display_utils.hpp"
#include "frame/input_shield.hpp"
#include "frame/operations.hpp"

namespace glyph::GamePages {
namespace {

void fade(App& app, const Ref<PageGroup>& page, Task done) {
    page->alpha = 0;
    app.animations.to(page, {.time = 400ms, .alpha = 1, .onComplete = std::move(done)});
}

void slide(App& app, const Ref<PageGroup>& old, const Ref<PageGroup>& page, Task done) {
    for (const Ref<Object>& bar : old->skip_slide) killGroup(bar);
    const double entry = app.ops->CheckSlideLeft(app) ? -gameWidth(app) : gameWidth(app);
    page->x = entry;
    app.globalRegistry.page_transitions["prevPageSlide"] =
        app.animations.to(old, {.time = 200ms, .x = -entry});
    app.animations.to(page, {.time = 200ms, .x = 0, .onComplete = std::move(done)});
}

Ref<Rect> maskedLayer(App& app, const Ref<PageGroup>& screen, const char* maskFile, Point centre) {
    if (!screen) return {};
    auto layer = screen->insert(app.display.newScreenRect(cl_transition_color));
    Mask& mask = layer->setMask(maskFile);
    mask.x = centre.x;
    mask.y = centre.y;
    mask.setScale(0.01);
    return layer;
}

void growMask(App& app, const Ref<Rect>& layer, Task then) {
    const auto end = [layer, then = std::move(then)] {
        killGroup(layer);
        then();
    };
    app.animations.to(layer, {.time = 500ms, .maskScale = 1, .easing = Easing::inQuad, .onComplete = end});
}

/// A disc grows over the old screen; then a hole grows from the same point and uncovers the new one.
void circle(App& app, const Ref<PageGroup>& old, const Ref<PageGroup>& page, Point centre, Task done) {
    page->alpha = 0;
    const auto uncover = [&app, old, page, centre, done = std::move(done)] {
        // The old screen would show through wherever the new one is not opaque.
        if (old) old->isVisible = false;
        if (page) page->alpha = 1;
        growMask(app, maskedLayer(app, page, "images/core/masks/circle_mask_invert.png", centre), done);
    };
    growMask(app, maskedLayer(app, old, "images/core/masks/circle_mask.png", centre), uncover);
}

/// Bars that a screen keeps out of its group join it once it stands still, and go when it goes.
void adoptBars(const Ref<PageGroup>& page, const std::vector<Ref<Object>>& bars) {
    for (const Ref<Object>& bar : bars) {
        if (page && bar)
            page->insert(bar);
        else
            killGroup(bar);
    }
}

} // namespace

void runTransition(App& app, const Ref<PageGroup>& old, const Ref<PageGroup>& page, const PageParams& params,
                   Task done) {
    const Transition transition = old ? params.transition : Transition::none;
    if (transition != Transition::slide) adoptBars(page, page->skip_slide);
    if (old) shieldFromInput(old, {0, 0, gameWidth(app), gameHeight(app)});

    switch (transition) {
    case Transition::fade: return fade(app, page, std::move(done));
    case Transition::slide:
        return slide(app, old, page, [page, bars = page->skip_slide, done = std::move(done)] {
            adoptBars(page, bars);
            done();
        });
    case Transition::circle:
        return circle(app, old, page, {params.circle_x, params.circle_y}, std::move(done));
    case Transition::none: return done();
    }
}

} // namespace glyph::GamePages
