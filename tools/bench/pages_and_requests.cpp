#include "stand.hpp"

#include "app/session.hpp"
#include "frame/pages.hpp"
#include "frame/requests.hpp"

namespace glyph::bench {
namespace {

/// It must take less than 1 ms.
void signRequest(benchmark::State& state) {
    desktop::ScratchFolder data;
    Session session{{.platform = headlessOptions(data.path())}};
    App& app = session.app();
    app.appstate.api_token = std::string(64, 'a');
    const RequestParams params{
        {"coins", 120}, {"current_level", 37}, {"serialized", toJsonText(appstate::toJson(app.appstate))}};
    for (auto _ : state) benchmark::DoNotOptimize(buildRequestUrl(app, "api/sync_user", params));
}

/// From teardown to the finishing step, with a screen that holds nothing. It must take less than 1 ms.
void changeScreen(benchmark::State& state) {
    desktop::ScratchFolder data;
    Session session{{.platform = headlessOptions(data.path())}};
    App& app = session.app();
    GamePages::define(app, GamePages::PageFolder::pages, "empty",
                      [](App& app, const PageParams&) { return app.display.newGroup<PageGroup>(); });
    for (auto _ : state) {
        GamePages::ChangePage(app, "empty", {.transition = Transition::none});
        app.display.releaseDestroyed();
    }
}

BENCHMARK(signRequest)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(changeScreen)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench
