#include "stand.hpp"

#include "account/signup.hpp"
#include "app/session.hpp"
#include "dormant/map/map_page.hpp"
#include "frame/pages.hpp"
#include "kit/modal.hpp"

namespace glyph::bench {
namespace {

/// A finger moves the map, with all 31 spots on it, to and fro before every frame. The ratio to an empty
/// frame may be 20 at most.
void sagaMapDrag(benchmark::State& state) {
    desktop::ScratchFolder data;
    Session session{{.platform = headlessOptions(data.path())}};
    App& app = session.app();
    const auto wait = [&](Millis span) { session.platform().wait(app.engine, span); };
    user::signup(app);
    wait(1s);
    for (int level = 1; level < 31; ++level)
        app.appstate.game_state.level_data[level] = {.stars = 3, .complete = true};
    GamePages::define(app, GamePages::PageFolder::pages, "mainpage", map::mainpage);
    GamePages::ChangePage(app, "mainpage");
    wait(2s);
    GameUtils::KillModal(app);
    wait(1s);

    int frame = 0;
    app.engine.touch(Phase::began, {310, 420});
    compareWithEmptyFrame(state, session.platform(), app.engine, [&app, &frame] {
        const double travel = std::abs(++frame % 100 - 50) * 6;
        app.engine.touch(Phase::moved, {310 - travel, 420 - travel});
    });
}

BENCHMARK(sagaMapDrag)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench
