#include "frame/links.hpp"

#include "frame/buttons.hpp"
#include "frame/format.hpp"
#include "frame/log.hpp"

namespace glyph::util {
namespace {

struct Press {
    double previousY = 0;
    Millis previousTime{};
    Timer highlightWatch;
};

double lowestY(const App& app, const LinkScroller& scroller) {
    return gameHeight(app) - scroller.height() - scroller.bottom;
}

bool beyondEnds(const App& app, const LinkScroller& scroller) {
    return scroller.y > scroller.top || scroller.y < lowestY(app, scroller);
}

void coast(App& app, const Ref<LinkScroller>& scroller) {
    if (!scroller) return;
    scroller->y += (scroller->velocity *= 0.9) * frameTime.count();
    if (beyondEnds(app, *scroller)) {
        const double rest = std::min(std::max(scroller->y, lowestY(app, *scroller)), scroller->top);
        scroller->tween = app.animations.to(scroller, {.time = 400ms, .y = rest, .easing = Easing::outQuad});
    } else if (std::abs(scroller->velocity) >= 0.01) {
        scroller->coasting = app.timers.after(frameTime, [&app, scroller] { coast(app, scroller); });
    }
}

void highlight(LinkButton& button, bool shown) {
    button.attached<Press>().highlightWatch.cancel();
    button.defaultImage->isVisible = !shown;
    if (button.over) button.over->isVisible = shown;
}

void watchForHighlight(App& app, const Ref<LinkButton>& button, Millis began) {
    button->attached<Press>().highlightWatch = app.timers.after(frameTime, [&app, button, began] {
        if (!button) return;
        const Millis passed = app.timers.now() - began;
        logLine(app, "timePassed: " + numberText(std::floor(passed.count())));
        if (passed <= 100ms) return watchForHighlight(app, button, began);
        logLine(app, "highlight");
        highlight(*button, true);
    });
}

bool press(App& app, const Ref<LinkButton>& button, LinkScroller& scroller, const TouchEvent& event) {
    button->attached<Press>() = {event.y, event.time};
    scroller.velocity = 0;
    scroller.tween.cancel();
    scroller.coasting.cancel();
    app.display.setFocus(button);
    if (button->over) watchForHighlight(app, button, event.time);
    return !button->options.onPress || button->options.onPress(event);
}

void drag(App& app, LinkButton& button, LinkScroller& scroller, const TouchEvent& event) {
    Press& last = button.attached<Press>();
    const double delta = event.y - std::exchange(last.previousY, event.y);
    const Millis passed = event.time - std::exchange(last.previousTime, event.time);
    scroller.y += beyondEnds(app, scroller) ? delta / 2 : delta;
    if (passed > 0ms) scroller.velocity = delta / passed.count();
    highlight(button, false);
}

bool release(App& app, LinkButton& button, const Ref<LinkScroller>& scroller, const TouchEvent& event) {
    coast(app, scroller);
    highlight(button, false);
    app.display.setFocus({});
    const bool tapped = isBeingTouched(event) && std::abs(event.y - event.yStart) < 10;
    return !tapped || button.options.onRelease(event);
}

bool newButtonHandler(App& app, const Ref<LinkButton>& button, const TouchEvent& event) {
    constexpr std::array phaseNames{"began", "moved", "ended", "cancelled"};
    logLine(app, std::string("newButtonHandler: ") + phaseNames.at(static_cast<std::size_t>(event.phase)));
    const auto scroller = button->parent().as<LinkScroller>();
    if (event.phase == Phase::began) return press(app, button, *scroller, event);
    if (app.display.focus() != button) return false;
    if (event.phase != Phase::moved) return release(app, *button, scroller, event);
    drag(app, *button, *scroller, event);
    return true;
}

} // namespace

void aLink(App& app, const Ref<Object>& touched) {
    const Link* target = touched->findAttached<Link>();
    logLine(app, target ? target->link : "no link found");
    if (target) app.engine.device.openURL(target->link);
}

Ref<LinkButton> newLink(App& app, const LinkOptions& options) {
    if (options.defaultImage.empty() || !options.onRelease) return {};
    auto button = app.display.newGroup<LinkButton>();
    button->options = options;
    button->place(options.x, options.y);
    button->defaultImage = button->insert(app.display.newImage(options.defaultImage));
    if (options.over) button->over = button->insert(app.display.newImage(*options.over));
    highlight(*button, false);
    button->onTouch([&app, button](const TouchEvent& event) { return newButtonHandler(app, button, event); });
    return button;
}

} // namespace glyph::util
