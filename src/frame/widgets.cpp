/*
 * Small decorations and indicators for the screens. The dance is a chain of tweens in which the
 * end of one starts the next, and it runs until the object is gone. The logo and the share tab
 * both go through peek, which slides an object in, waits, slides it back and destroys it, so
 * callers keep nothing. The dot and the percent label are built once and handed to the caller.
 */
#include "frame/widgets.hpp"

#include "engine/services/share_sheet.hpp"
#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/log.hpp"
#include "frame/text.hpp"

namespace glyph {
namespace {

enum class DanceStep { settle, swell, fall };

// Runs one tween and chains the next: settle leads to swell, after which swell and fall alternate.
// Settle brings the object to its starting scale over `period`; a fall takes 500 ms whatever the
// period.
void danceStep(App& app, const Ref<Object>& object, Millis period, const DanceOptions& options,
               DanceStep step) {
    // Ends the chain when the object no longer exists.
    if (!object) return;
    const bool swell = step == DanceStep::swell;
    const double grown = swell && options.rescale ? 1.05 : 1;
    Tween tween{.time = step == DanceStep::fall ? 500ms : period,
                .xScale = options.xScaleStart * grown,
                .yScale = options.yScaleStart * grown};
    if (options.spin) tween.rotation = swell ? 0 : 180;
    // Overrides the angle set by `spin`, except in the first step.
    if (options.randomspin && step != DanceStep::settle) tween.rotation = app.random.between(-100, 360);
    if (options.blink) tween.alpha = swell ? 0.4 : 1;
    tween.onComplete = [&app, object, period, options, swell] {
        danceStep(app, object, period, options, swell ? DanceStep::fall : DanceStep::swell);
    };
    const char* name = swell ? "danceUp" : step == DanceStep::fall ? "danceDown" : "danceBlink";
    // Keyed by step and not by object, so an entry holds the tween started last under that name.
    app.globalRegistry.page_transitions[name] = app.animations.to(object, std::move(tween));
}

/// Slides the tab to `x`, and after `stay` back to where it stood, where it is destroyed.
void peek(App& app, const Ref<Object>& tab, double x, Millis delay, Millis stay) {
    // `home` is captured here, before the first tween moves the tab. `stay` serves as the delay of
    // the way back, counted from the arrival.
    const auto leave = [&app, tab, home = tab->x, stay] {
        app.animations.to(
            tab, {.time = 300ms, .delay = stay, .x = home, .easing = Easing::inBack, .onComplete = [tab] {
                      killGroup(tab);
                  }});
    };
    app.animations.to(
        tab, {.time = 300ms, .delay = delay, .x = x, .easing = Easing::outBack, .onComplete = leave});
}

// The bounds belong to the lower colour: exactly 75 is yellow, 50 orange and 25 red.
Color percentColor(double percent) {
    if (percent > 75) return Color::from255(100, 255, 50);
    if (percent > 50) return Color::from255(255, 245, 50);
    return percent > 25 ? Color::from255(255, 155, 50) : Color::from255(255, 55, 50);
}

} // namespace

void dance(App& app, const Ref<Object>& object, Millis period, const DanceOptions& options) {
    danceStep(app, object, period, options, DanceStep::settle);
}

void tolvaneLogo(App& app) {
    auto logo = scaleWidthTo(app.display.newImage("images/core/tolvane_logo.png"), 150);
    logo->rotation = -90;
    // Turned on its side, the image has its bottom edge on the left border; the slide to 40 brings
    // that much of it into view for 0.1 to 1 second.
    logo->place(Anchor::BottomCenter, 0, centerY(app) + 150);
    peek(app, logo, 40, 0ms, Millis(app.random.between(100, 1000)));
}

void shareTab(App& app) {
    auto tab = scaleWidthTo(app.display.newImage("images/core/share_tab.png"), 87);
    // Starts just outside the right border. The slide shows 50 of its 87 units, after a second's
    // delay and for 3 to 8 seconds.
    tab->place(Anchor::CenterLeft, gameWidth(app), centerY(app) + 110);
    makeTapable(tab, [&app] {
        // Without the sharing plugin a tap is merely logged.
        if (!app.plugin_sharing) return logLine(app, "share tap");
        const std::string text = "You HAVE to try #" + app.gen_config.hashtag + ". It's good!! " + "\n\n " +
                                 app.gen_config.install_link;
        app.plugin_sharing->show(text, std::nullopt, {});
    });
    peek(app, tab, gameWidth(app) - 50, 1s, Millis(app.random.between(3000, 8000)));
}

Ref<Group> notificationDot(App& app, int count) {
    auto dot = app.display.newGroup();
    auto disc = dot->insert(
        scaleWidthTo(app.display.newImage("images/round_notification_bg.png"), scale320(app, 17)));
    disc->setAnchor(Anchor::TopLeft);
    // The disc has room for one digit, so 10 and above show "+". A count of 0 still gets a dot, so
    // the caller decides whether to show one.
    dot->insert(centerText(app, count > 9 ? "+" : std::to_string(count), disc->contentWidth() / 2,
                           disc->contentHeight() / 2 - 1, 9, {.bold = true}));
    return dot;
}

Ref<Text> getColoredPercent(App& app, double fraction, double size, bool bold) {
    // Without the nudge 0.29 would show as 28%.
    const double percent = std::floor(fraction * 100 + 1e-9);
    // The colour follows the rounded-down number, so it agrees with the text: 0.755 shows as 75%
    // and is yellow, not green.
    return leftText(app, numberText(percent) + "%", 0, 0, size,
                    {.color = percentColor(percent), .bold = bold});
}

} // namespace glyph
