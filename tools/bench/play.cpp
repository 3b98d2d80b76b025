#include "new_player.hpp"

#include "frame/pages.hpp"
#include "game/level_entry.hpp"
#include "game/play/word_game.hpp"
#include "saga/levels.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace glyph::bench {
namespace {

/// The whole game, with a player who is past the tutorial and on a level without a scenario, whose
/// words have all four lengths.
struct Player : NewPlayer {
    Player() {
        app.appstate.game_state.seen_tutorial = true;
        app.appstate.game_state.current_level = 500;
    }

    void openLevel() { game::openCurrentLevel(app); }
    const Puzzle& puzzle() { return game::wordGame(app).board->puzzle; }

    /// Leaves the finger on the word's last tile.
    void pressTarget() {
        const game::WordGame& level = game::wordGame(app);
        const auto& paths = puzzle().target_word_map();
        const auto path = std::ranges::find(paths, level.target_display->text(), &TargetPath::word);
        if (path == paths.end()) return;
        for (const int tile : path->map)
            app.engine.touch(tile == path->map.front() ? Phase::began : Phase::moved,
                             level.board->localToContent(Grid::centerOf(tile)));
    }
    void findTarget() {
        pressTarget();
        app.engine.touch(Phase::ended, {centerX(app), centerY(app)});
    }

    /// Most levels end sooner, so it may take several.
    void playUntilDecayed(int tiles) {
        const auto decayed = [this] {
            return puzzle().grid().tileCount() - std::ssize(puzzle().soundTiles());
        };
        for (openLevel(); decayed() < tiles || app.globalRegistry.current_game->finished_level; wait(500ms))
            if (app.globalRegistry.current_game->finished_level) openLevel();
    }
};

/// The word list, the board, the search and the save. It must fit into a frame: 16.7 ms.
void buildPlayScreen(benchmark::State& state) {
    Player player;
    std::vector<double> times;
    for (auto _ : state) {
        state.SetIterationTime(times.emplace_back(secondsFor([&player] { player.openLevel(); })));
        player.wait(1100ms);
    }
    state.counters["median_ms"] = median(times) * 1000;
}

/// Thirty tiles are gone and a word is being traced; with `stars`, those of the word before are at
/// their largest. The ratio may be 12 at most.
void worstPlayFrame(benchmark::State& state) {
    Player player;
    player.playUntilDecayed(30);
    if (state.range(0)) player.findTarget();
    player.wait(1200ms);
    player.pressTarget();
    compareWithEmptyFrame(state, player.session.platform(), player.app.engine);
}

/// What the heap and the display hold after 1,000 levels, above what they held after 100.
void thousandLevels(benchmark::State& state) {
    Player player;
    const auto playLevels = [&player](int levels) {
        for (int level = 0; level < levels; ++level) {
            player.openLevel();
            player.wait(1100ms);
            for (int word = 0; word < 3; ++word) player.findTarget();
            player.wait(6s);
            GameUtils::GameOutcome(player.app);
            player.wait(2s);
            player.draw();
            // The headless platform keeps a list of them for tests.
            player.session.platform().takePlayedSounds();
        }
        player.wait(60s);
        return std::pair<double, double>(mallinfo2().uordblks + mallinfo2().hblkhd,
                                         player.app.display.liveCount());
    };
    const auto [heap, objects] = playLevels(100);
    for (auto _ : state) {
        const auto [heapAfter, objectsAfter] = playLevels(1000);
        state.counters["heap_growth_KB"] = (heapAfter - heap) / 1000;
        state.counters["object_growth"] = objectsAfter - objects;
    }
}

BENCHMARK(buildPlayScreen)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(worstPlayFrame)
    ->ArgName("stars")
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(thousandLevels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace glyph::bench
