/*
 * Runs tweened effects on screen objects. The repeating ones and Shake are lists of steps: `start`
 * ties a Sequence to the current screen, and runStep plays one step whose completion calls runStep
 * for the next. Nothing interrupts a step from here once it runs, except the slots that
 * AlternateObjects cancels; the other conditions for stopping are looked at between steps.
 */
#include "kit/effects.hpp"

#include "frame/display_utils.hpp"
#include "frame/log.hpp"

namespace glyph::EffectUtils {
namespace {

/// Loops share their registry slots, so cancelling those cannot stop them all; each also watches this.
struct ScreenLife {
    // A Sequence holds this only weakly, so the token expires with the page variables it is
    // attached to, and the sequence ends at its next step.
    std::shared_ptr<bool> token = std::make_shared<bool>();
};

struct Step {
    Ref<Object> object;
    Tween tween;
};

struct Sequence {
    /// Each step is registered under this name and its number.
    std::string slot;
    std::vector<Step> steps;
    bool loops = true;
    bool stopped = false;
    std::weak_ptr<bool> screen;
};

// A loop of four steps wraps index 4 to 0, while a single run returns there, before `steps` is
// read out of range. A loop needs at least one step, because of the modulo.
void runStep(App& app, const std::shared_ptr<Sequence>& sequence, std::size_t index) {
    if (sequence->loops) index %= sequence->steps.size();
    if (index == sequence->steps.size() || sequence->stopped || sequence->screen.expired()) return;
    // A copy, since the tween is moved away below and a loop needs the step again. The callback,
    // which owns the sequence, also stays out of the stored step; there the sequence would keep
    // itself alive.
    auto [object, tween] = sequence->steps[index];
    if (!object) return;
    tween.onComplete = [&app, sequence, index] { runStep(app, sequence, index + 1); };
    app.globalRegistry.page_transitions[sequence->slot + std::to_string(index + 1)] =
        app.animations.to(object, std::move(tween));
}

std::shared_ptr<Sequence> start(App& app, Sequence sequence) {
    sequence.screen = app.globalRegistry.registeredPageVariables.attached<ScreenLife>().token;
    auto running = std::make_shared<Sequence>(std::move(sequence));
    runStep(app, running, 0);
    return running;
}

std::shared_ptr<Sequence> loop(App& app, std::vector<Step> steps) {
    return start(app, {.slot = "loopPhase", .steps = std::move(steps)});
}

// The random number keeps timers of one name from regularly replacing each other in `page_timers`.
void pageTimer(App& app, const std::string& name, Millis delay, Task task) {
    app.globalRegistry.page_timers[name + std::to_string(app.random.between(1, 10000))] =
        app.timers.after(delay, std::move(task));
}

} // namespace

void GrowShrink(App& app, const Ref<Object>& object, double first_scale, double second_scale) {
    loop(app,
         {{object, {.time = 400ms, .scale = second_scale}}, {object, {.time = 400ms, .scale = first_scale}}});
}

void Pulse(App& app, const Ref<Object>& object, double low_alpha, Millis phase_time,
           std::optional<Millis> stop_after) {
    const auto pulse = loop(app, {{object, {.time = phase_time, .alpha = low_alpha}},
                                  {object, {.time = phase_time, .alpha = 1}}});
    if (!stop_after) return;
    pageTimer(app, "timer_cancel", *stop_after, [&app, object, pulse, phase_time] {
        logLine(app, "canceling timers on pulse");
        pulse->stopped = true;
        // The flag does not halt the running step, which would overwrite an opacity set now. With
        // phases of 500 ms and a stop after 2000 ms, the opacity becomes 0 at about 2520 ms.
        pageTimer(app, "timer_subcancel", phase_time + 20ms, [object] {
            if (object) object->alpha = 0;
        });
    });
}

void AlternateObjects(App& app, const Ref<Object>& first, const Ref<Object>& second, Millis fade_time,
                      Millis hold_time, const AlternateOptions& options) {
    // These names must match what runStep builds from the slot and the step number; four is the
    // longest loop here.
    if (options.reset)
        for (const char* slot : {"loopPhase1", "loopPhase2", "loopPhase3", "loopPhase4"})
            app.globalRegistry.page_transitions[slot].cancel();
    // Only fading out waits. With the default times a full round takes 2 × (600 + 400 + 400) =
    // 2800 ms.
    const Tween out{.time = fade_time, .delay = hold_time, .alpha = 0};
    const Tween in{.time = fade_time, .alpha = 1};
    loop(app, {{first, out}, {second, in}, {second, out}, {first, in}});
}

bool Shake(App& app, const Ref<Object>& object, Millis total_time) {
    if (!object) return false;
    // Relative moves that cancel out: +5, -5, +5, -5 brings the object back to its x. At 100 ms
    // each takes 25 ms.
    const Step right{object, {.time = total_time / 4, .x = 5, .delta = true}};
    const Step back{object, {.time = total_time / 4, .x = -5, .delta = true}};
    start(app, {.slot = "shake", .steps = {right, back, right, back}, .loops = false});
    return true;
}

void Flash(App& app, Millis time) {
    auto flash = app.display.newScreenRect(cl_white);
    if (const Ref<PageGroup>& page = app.globalRegistry.current_page) page->insert(flash);
    app.animations.to(flash, {.time = time, .alpha = 0, .easing = Easing::outExpo, .onComplete = [flash] {
                                  killGroup(flash);
                              }});
}

void BlurCover(App& app) {
    if (!app.globalRegistry.current_page) return;
    auto veil = app.display.make<Snapshot>();
    // The page itself goes into the snapshot, so the veil's opacity governs it too: it disappears
    // at once and returns as a blur at 0.1.
    veil->insert(app.globalRegistry.current_page);
    veil->blurSize = {10, 10};
    veil->alpha = 0;
    app.animations.to(veil, {.time = 500ms, .alpha = 0.1});
}

} // namespace glyph::EffectUtils
