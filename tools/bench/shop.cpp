#include "new_player.hpp"

#include "frame/errors.hpp"
#include "frame/pages.hpp"
#include "shop/purchases_prompt.hpp"

namespace glyph::bench {
namespace {

/// Builds it again and again from the main page. A build may take 50 ms. Pictures are read when they
/// are first drawn, so the frame after the first build is reported too.
void measureBuild(benchmark::State& state, NewPlayer& player, const Task& build) {
    std::vector<double> times;
    for (auto _ : state) {
        GamePages::ChangePage(player.app, "mainpage");
        player.wait(1s);
        if (times.empty()) player.draw();
        state.SetIterationTime(times.emplace_back(secondsFor(build)));
        if (times.size() == 1) state.counters["first_frame_ms"] = secondsFor([&] { player.draw(); }) * 1000;
        player.wait(1s);
    }
    if (caughtErrorCount(player.app) > 0) state.SkipWithError("the game caught an error");
    state.counters["first_ms"] = times.front() * 1000;
    state.counters["median_ms"] = median(times) * 1000;
}

void buildScreen(benchmark::State& state, const std::string& name, bool confetti = false) {
    NewPlayer player;
    const Json categories = (*player.app.user.info)["categories"];
    const PageParams params{.transition = Transition::none,
                            .api_call = true,
                            .result = {{"categories", categories}},
                            .match_id = "1",
                            .category = categories.at(0),
                            .completed = confetti,
                            .just_completed = confetti};
    measureBuild(state, player, [&] { GamePages::ChangePage(player.app, name, params); });
}

void buildCoinModal(benchmark::State& state) {
    NewPlayer player;
    measureBuild(state, player, [&player] { GameUtils::ShowPurchasesPrompt(player.app); });
}

void twentyBuilds(benchmark::internal::Benchmark* runs) {
    runs->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

// With no transition the ad is asked for within the build, so this counts the house ad's request too.
BENCHMARK_CAPTURE(buildScreen, interstitial, "interstitial")->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, store, "store")->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, bundleoffer, "bundleoffer")->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, categories, "categories")->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, categorysummary, "categorysummary")->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, categorysummary_confetti, "categorysummary", true)->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, playcategory, "playcategory")->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, setcategory, "setcategory")->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, matchsummary, "matchsummary")->Apply(twentyBuilds);
BENCHMARK_CAPTURE(buildScreen, matchsummary_confetti, "matchsummary", true)->Apply(twentyBuilds);
BENCHMARK(buildCoinModal)->Apply(twentyBuilds);

} // namespace
} // namespace glyph::bench
