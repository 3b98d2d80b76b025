#include "stand.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>

// Whole processes, side by side: the game in its driver, and an empty GL window.

namespace glyph::bench {
namespace {

/// A program that answers each line with a line.
class Child {
public:
    explicit Child(std::vector<std::string> words) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw Error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int failure = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (failure) throw Error("cannot start " + words[0]);
        input_ = in[1];
        output_ = out[0];
    }
    Child(const Child&) = delete;
    ~Child() {
        close(input_);
        waitpid(pid_, nullptr, 0);
        close(output_);
    }

    std::string ask(const std::string& line) const {
        dprintf(input_, "%s\n", line.c_str());
        std::string answer;
        for (char c = 0; c != '\n'; answer += c)
            if (read(output_, &c, 1) != 1) throw Error("no answer to " + line);
        return answer;
    }

    double residentMegabytes() const {
        double pages = 0;
        std::ifstream(fmt::format("/proc/{}/statm", pid_)) >> pages >> pages;
        return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
    }

    /// What the process has written to: its heap, stacks and buffers, without the libraries' code.
    double privateMegabytes() const {
        std::ifstream rollup(fmt::format("/proc/{}/smaps_rollup", pid_));
        for (std::string field; rollup >> field;)
            if (field == "Private_Dirty:") {
                double kilobytes = 0;
                rollup >> kilobytes;
                return kilobytes / 1e3;
            }
        return 0;
    }

private:
    pid_t pid_ = 0;
    int input_ = -1, output_ = -1;
};

std::vector<std::string> gameCommand(const desktop::ScratchFolder& data) {
    return {GLYPH_DRIVER, "--data", data.path()};
}

double firstFrameTime(const std::vector<std::string>& command) {
    std::optional<Child> child;
    return secondsFor([&] { child.emplace(command).ask("frames 1"); });
}

/// A first start, which also creates the local server's database. The ratio may be 1.5 at most.
/// Beside it, the same window drawing one quad with the simplest shader shows what the graphics
/// driver's first shader costs by itself.
void launchToSplash(benchmark::State& state) {
    std::vector<double> game, empty, quad;
    for (auto _ : state) {
        const desktop::ScratchFolder data;
        state.SetIterationTime(game.emplace_back(firstFrameTime(gameCommand(data))));
        empty.push_back(firstFrameTime({GLYPH_EMPTY_WINDOW}));
        quad.push_back(firstFrameTime({GLYPH_EMPTY_WINDOW, "--one-quad"}));
    }
    state.counters["median_ms"] = median(game) * 1000;
    state.counters["times_empty"] = median(game) / median(empty);
    state.counters["one_quad_times_empty"] = median(quad) / median(empty);
}

/// Signs up, passes the tutorial and watches the board decay. The excess may be 40 MB at most. The
/// window drawing one quad shows how much of it the graphics driver's shader compiler takes by itself.
void memoryInPlay(benchmark::State& state) {
    for (auto _ : state) {
        const desktop::ScratchFolder data;
        const Child game(gameCommand(data));
        for (const char* step : {"wait 1", "tap 160 370", "tap 160 234", "tap 160 384", "tap 160 414",
                                 "tap 160 384", "wait 30000"}) {
            game.ask(step);
            for (int pictures = 0; pictures < 4; ++pictures) {
                game.ask("wait 300");
                game.ask("frames 1");
            }
        }
        if (game.ask("look").find(R"("*")") == std::string::npos) throw Error("no level is being played");
        const Child window({GLYPH_EMPTY_WINDOW});
        window.ask("frames 1");
        const Child quad({GLYPH_EMPTY_WINDOW, "--one-quad"});
        quad.ask("frames 1");
        state.counters["game_MB"] = game.residentMegabytes();
        state.counters["MB_above_empty"] = game.residentMegabytes() - window.residentMegabytes();
        state.counters["private_MB_above_empty"] = game.privateMegabytes() - window.privateMegabytes();
        state.counters["one_quad_MB_above_empty"] = quad.residentMegabytes() - window.residentMegabytes();
    }
}

BENCHMARK(launchToSplash)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(memoryInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench
