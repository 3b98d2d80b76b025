/*
 * Gives the benchmarks their common tools: options for a headless platform, a steady-clock timer,
 * a median, and a comparison that times the shown and the hidden stage within one pass.
 */
#include "stand.hpp"

namespace glyph::bench {

desktop::Options headlessOptions(const std::filesystem::path& data) {
    return {.data = data, .assets = GLYPH_ASSETS_DIR, .headless = true, .console = [](std::string_view) {}};
}

double secondsFor(const Task& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The list must not be empty. Of an even count it takes the upper middle value: 1, 2, 3, 4 give 3.
double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void compareWithEmptyFrame(benchmark::State& state, desktop::Platform& platform, Engine& engine,
                           const Task& beforeFrame) {
    const auto draw = [&] { platform.draw(engine); };
    // One unmeasured frame, so that what is loaded on first drawing does not count.
    draw();
    std::vector<double> scene, empty;
    for (auto _ : state) {
        engine.display.stage()->isVisible = true;
        state.SetIterationTime(scene.emplace_back(secondsFor([&] {
            if (beforeFrame) beforeFrame();
            draw();
        })));
        engine.display.stage()->isVisible = false;
        empty.push_back(secondsFor(draw));
    }
    state.counters["median_ms"] = median(scene) * 1000;
    state.counters["times_empty"] = median(scene) / median(empty);
}

} // namespace glyph::bench
