/*
 * Turns the stage by half a turn whenever the device goes between its two portrait positions.
 * `StageTurn`, attached to the app, lets one turn run at a time.
 */
#include "app/orientation.hpp"

#include "frame/device.hpp"
#include "frame/text_input.hpp"

namespace glyph {
namespace {

// `applied` is set when a turn begins, not when it ends.
struct StageTurn {
    Orientation applied = Orientation::portrait;
    bool busy = false;
};

// The turn belongs to no screen, so no screen change stops it.
void rotateStageTo(App& app, Orientation target, bool atStartUp) {
    StageTurn& turn = app.attached<StageTurn>();
    const bool portrait = target == Orientation::portrait || target == Orientation::portraitUpsideDown;
    // Landscape leaves the stage as it is.
    if (!portrait || turn.busy || target == turn.applied) return;
    turn = {.applied = target, .busy = true};

    // A change during the turn was ignored, so the device is asked again; an unchanged position
    // ends the chain.
    const auto catchUp = [&app] {
        app.attached<StageTurn>().busy = false;
        rotateStageTo(app, app.engine.device.orientation(), false);
    };
    const Millis onIpad = atStartUp ? 0ms : 750ms;
    // The angle is added to the present one: -180 and then 180 bring the stage back to 0.
    app.animations.to(app.display.stage(), {.time = isIpad(app) ? onIpad : 600ms,
                                            .rotation = target == Orientation::portrait ? 180 : -180,
                                            .delta = true,
                                            .easing = Easing::inOutQuad,
                                            .onComplete = catchUp});
    reOrient(app, app.display.stage());
}

} // namespace

void followOrientation(App& app) {
    rotateStageTo(app, app.engine.device.orientation(), true);
    app.engine.runtime.on<OrientationEvent>(
        [&app](const OrientationEvent& event) { rotateStageTo(app, event.type, false); });
}

} // namespace glyph
