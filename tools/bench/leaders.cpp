#include "stand.hpp"

#include "account/signup.hpp"
#include "app/session.hpp"
#include "frame/pages.hpp"

namespace glyph::bench {
namespace {

/// The whole game, on the first page of a leaderboard: 50 rows, with their pictures fetched.
struct Leaderboard {
    desktop::ScratchFolder data;
    Session session{{.platform = headlessOptions(data.path())}};
    App& app = session.app();
    desktop::Platform& platform = session.platform();

    Leaderboard() {
        user::signup(app);
        platform.wait(app.engine, 1s);
        GamePages::ChangePage(app, "leaders");
        platform.wait(app.engine, 6s);
        platform.draw(app.engine);
    }
};

/// The second pass, from the reply, with its first frame. It must take less than 50 ms.
void buildLeaderboard(benchmark::State& state) {
    Leaderboard board;
    const auto build = [&board] {
        GamePages::ChangePage(board.app, "leaders", board.app.globalRegistry.current_page_params);
        board.platform.draw(board.app.engine);
    };
    std::vector<double> times;
    for (auto _ : state) {
        state.SetIterationTime(times.emplace_back(secondsFor(build)));
        board.platform.wait(board.app.engine, 1100ms);
    }
    state.counters["median_ms"] = median(times) * 1000;
}

/// A finger moves the list up and down: the touch, the step and the frame. The ratio may be 20 at most.
void scrollLeaderboard(benchmark::State& state) {
    Leaderboard board;
    Engine& engine = board.app.engine;
    const auto draw = [&] { board.platform.draw(engine); };
    int frame = 0;
    const auto scroll = [&] {
        engine.touch(Phase::moved, {160, 400 - 10.0 * std::abs(++frame % 500 - 250)});
        engine.step(frameTime);
        draw();
    };
    engine.touch(Phase::began, {160, 400});
    std::vector<double> scrolling, empty;
    for (auto _ : state) {
        engine.display.stage()->isVisible = true;
        state.SetIterationTime(scrolling.emplace_back(secondsFor(scroll)));
        engine.display.stage()->isVisible = false;
        empty.push_back(secondsFor(draw));
    }
    state.counters["median_ms"] = median(scrolling) * 1000;
    state.counters["times_empty"] = median(scrolling) / median(empty);
}

BENCHMARK(buildLeaderboard)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(scrollLeaderboard)->Iterations(500)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench
