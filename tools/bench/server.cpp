#include "frame/app.hpp"
#include "frame/requests.hpp"
#include "server/local_server.hpp"
#include "stand.hpp"

#include <benchmark/benchmark.h>

namespace glyph::bench {
namespace {

server::Options serverOptions(const desktop::ScratchFolder& data) {
    return {.database = data.path() / "server.db",
            .app_label = Settings{}.APP_LABEL,
            .api_salt = server::randomSalt()};
}

double secondsToStart(const server::Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const server::LocalServer running(options);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Makes the database and its samples. It may add 20 ms to the start-up at most, like any later start.
void serverFirstStart(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(secondsToStart(serverOptions(desktop::ScratchFolder())));
}

void serverLaterStart(benchmark::State& state) {
    const desktop::ScratchFolder data;
    secondsToStart(serverOptions(data));
    for (auto _ : state) state.SetIterationTime(secondsToStart(serverOptions(data)));
}

/// From signing the request to the parsed reply, over HTTP. It may take 50 ms at most.
void signUpRoundTrip(benchmark::State& state) {
    const desktop::ScratchFolder data;
    desktop::Platform platform(headlessOptions(data.path()));
    const server::Options options = serverOptions(data);
    const server::LocalServer running(options);
    App app(platform.ports(),
            {.SERVER_BASE_URL = running.baseUrl(), .gen_config = {.api_salt = options.api_salt}});
    completeSettings(app);

    for (auto _ : state) {
        bool signedUp = false;
        ExecuteServerAction(app, "api/user_create_noinfo", {}, [&](const NetworkEvent& event) {
            signedUp = parse_async_response(app, event).succeeded();
        });
        platform.wait(app.engine, frameTime);
        if (!signedUp) return state.SkipWithError("the sign-up failed");
    }
}

BENCHMARK(serverFirstStart)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(serverLaterStart)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(signUpRoundTrip)->UseRealTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench
