#include "stand.hpp"

#include "account/signup.hpp"
#include "app/session.hpp"
#include "dormant/wheel/host_screen.hpp"
#include "dormant/wheel/wheel_panel.hpp"
#include "frame/operations.hpp"
#include "frame/pages.hpp"

namespace glyph::bench {
namespace {

/// One spin after another, each frame with its ticks and its physics. It may take 20 empty frames at most.
void spinFrame(benchmark::State& state) {
    const desktop::ScratchFolder data;
    Session session{{.platform = headlessOptions(data.path())}};
    App& app = session.app();
    const auto wait = [&](Millis span) { session.platform().wait(app.engine, span); };
    user::signup(app);
    wait(1s);
    test::hostWheelGame(app);
    app.attached<test::HostedPhrase>().phrase = "BETTER LATE THAN NEVER";
    GamePages::ChangePage(app, "playlevel", {.level = 2});
    wait(1s);
    wheel::openWheel(app);
    wait(1s);

    app.debug.debug_spins = true; // the wheel stays after a spin
    compareWithEmptyFrame(state, session.platform(), app.engine, [&] {
        app.ops->autoSpin(app);
        app.engine.step(frameTime);
    });
    if (!wheel::currentStrip(app)) state.SkipWithError("the wheel has gone");
}

BENCHMARK(spinFrame)->UseManualTime()->Iterations(480)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench
