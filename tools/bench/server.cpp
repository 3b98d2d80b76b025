/*
 * Times the local server: its start on a fresh and on an existing database, one sign-up from
 * request to parsed reply, and the frames played while a sign-up is under way. Each benchmark
 * keeps its database in a scratch folder. Where a game talks to the server, the server has to
 * start first, because the App is built with its address and the same salt. Replies come back
 * through callbacks that set local flags, which the loops check after waiting or playing frames.
 */
#include "desktop/net/curl_http.hpp"
#include "frame/app.hpp"
#include "frame/encoding.hpp"
#include "frame/requests.hpp"
#include "server/local_server.hpp"
#include "stand.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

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
    // The result is worked out before `running` is destroyed, so stopping the server is not
    // counted.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Makes the database and its samples. It may add 20 ms to the start-up at most, like any later start.
void serverFirstStart(benchmark::State& state) {
    // The temporary folder lives to the end of the statement, so it is there for the whole start,
    // and each pass makes another.
    for (auto _ : state) state.SetIterationTime(secondsToStart(serverOptions(desktop::ScratchFolder())));
}

void serverLaterStart(benchmark::State& state) {
    const desktop::ScratchFolder data;
    // Unmeasured: it makes the database that the measured starts then find.
    secondsToStart(serverOptions(data));
    for (auto _ : state) state.SetIterationTime(secondsToStart(serverOptions(data)));
}

/// From signing the request to the parsed reply, over HTTP. It may take 50 ms at most.
void signUpRoundTrip(benchmark::State& state) {
    const desktop::ScratchFolder data;
    desktop::Platform platform(headlessOptions(data.path()));
    // Each call of serverOptions draws a new salt, so one copy has to serve both the server and
    // the App.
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
        // The callback writes to a local of this pass, so the reply has to come within this wait.
        platform.wait(app.engine, frameTime);
        if (!signedUp) return state.SkipWithError("the sign-up failed");
    }
}

/// As in a window: requests run beside the frames. Each sign-up with a password makes the server hash
/// it, slowly on purpose, and the frames go on meanwhile. The worst of them must fit in 16.7 ms.
void framesDuringSignUp(benchmark::State& state) {
    const desktop::ScratchFolder data;
    desktop::Platform platform(headlessOptions(data.path()));
    const server::Options options = serverOptions(data);
    const server::LocalServer running(options);
    const Ports headless = platform.ports();
    const desktop::GameClock clock;
    // Takes the place of the platform's own HTTP port; declared before the App, so it is destroyed
    // after it.
    desktop::CurlHttp http(headless.files, clock, false);
    App app({headless.device, headless.console, headless.files, headless.graphics, headless.audio, http},
            {.SERVER_BASE_URL = running.baseUrl(), .gen_config = {.api_salt = options.api_salt}});
    completeSettings(app);
    app.display.newScreenRect({0.2, 0.3, 0.4});

    const auto frame = [&] {
        return secondsFor([&] {
            app.engine.step(frameTime);
            platform.draw(app.engine);
        });
    };
    int signUps = 0;
    std::vector<double> frames, worst, worstWithout;
    for (auto _ : state) {
        bool answered = false;
        // A new address each time, player1, player2 and so on, because a known one would log in
        // instead of creating a player.
        const RequestParams credentials{{"email", fmt::format("player{}@example.invalid", ++signUps)},
                                        {"password", base64url("correct-horse")}};
        ExecuteServerAction(app, "api/user_login_or_create_email", credentials,
                            [&](const NetworkEvent& event) {
                                // Set before the check, so that a failed sign-up ends the loop
                                // below too.
                                answered = true;
                                if (!parse_async_response(app, event).succeeded())
                                    state.SkipWithError("the sign-up failed");
                            });
        const std::size_t before = frames.size();
        double longest = 0;
        while (!answered) longest = std::max(longest, frames.emplace_back(frame()));
        // The time reported for a pass is its longest frame, not the length of the sign-up.
        state.SetIterationTime(worst.emplace_back(longest));
        // As many frames again with nothing under way: what the machine itself adds.
        longest = 0;
        // These frames are not added to `frames`, whose size is the bound: if it grew from 40 to
        // 52, 12 idle frames follow.
        for (std::size_t played = before; played < frames.size(); ++played)
            longest = std::max(longest, frame());
        worstWithout.push_back(longest);
    }
    state.counters["frames_per_sign_up"] = static_cast<double>(frames.size()) / signUps;
    state.counters["median_ms"] = median(frames) * 1000;
    // The median of each sign-up's longest frame, so one stray hiccup does not decide it: 9, 10
    // and 40 ms give 10.
    state.counters["worst_ms"] = median(worst) * 1000;
    state.counters["worst_without_request_ms"] = median(worstWithout) * 1000;
}

BENCHMARK(serverFirstStart)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(serverLaterStart)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
// Wall-clock time, so that time this thread spends blocked counts too.
BENCHMARK(signUpRoundTrip)->UseRealTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(framesDuringSignUp)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench
