/*
 * Times the display engine on three scenes: an empty one, a full game board, and the same board
 * left idle for ten minutes. Each benchmark builds its own Stand and fills it before its timed
 * loop. The board is put together back to front, layers, then bars, then tiles, so the order of
 * the calls is part of the picture.
 */
#include "stand.hpp"

#include <benchmark/benchmark.h>

namespace glyph::bench {
namespace {

const TextOptions titleFont{.font = "Superclarendon-Light", .size = 20};

void addLayers(Display& display) {
    display.newScreenRect({0.02, 0.05, 0.04});
    const auto picture = display.newImageRect("images/background.png", 320, 568);
    picture->place(160, 284);
    picture->alpha = 0.3;
    display.newScreenRect({0, 0, 0, 0.2});
}

void addBars(Display& display) {
    display.newRect(107, 15, 214, 30, {0.9, 1, 0});
    display.newRect(267, 15, 107, 30, {0.3, 0.7, 1});
    display.newRect(160, 55, 320, 50, {0, 1, 0});
    display.newRect(160, 459, 320, 50, {1, 0, 0});
}

// The grid is six by six with 50 units between centres: index 7 lands in column 1, row 1, at (85,
// 209). Letters start again at A from index 26, and the last row, from index 30, stays unmasked.
void addTiles(Display& display) {
    for (int index = 0; index < 36; ++index) {
        const auto tile = display.newGroup();
        tile->place(35 + index % 6 * 50, 159 + index / 6 * 50);
        tile->insert(display.newRect(0, 0, 50, 50, {index / 36.0, 0.8, 0.4}));
        tile->insert(display.newText(std::string(1, 'A' + index % 26), 0, 0, titleFont))->fill = {0, 0, 0};
        if (index >= 30) continue;
        Mask& mask = tile->setMask("images/pointed_infection_mask.png");
        mask.setScale(1.5);
        mask.rotation = index * 45;
    }
}

void addBoard(Display& display) {
    addLayers(display);
    addBars(display);
    addTiles(display);
}

void emptyFrame(benchmark::State& state) {
    Stand stand;
    // One draw ahead of the loop keeps the work of a first frame out of the timing.
    stand.platform.draw(stand.engine);
    for (auto _ : state) stand.platform.draw(stand.engine);
}

/// The ratio to an empty frame may be 12 at most; hand_batched.cpp draws the same scene by hand.
void boardFrame(benchmark::State& state) {
    Stand stand;
    addBoard(stand.engine.display);
    compareWithEmptyFrame(state, stand.platform, stand.engine);
}

void tenIdleMinutes(benchmark::State& state) {
    Stand stand;
    addBoard(stand.engine.display);
    stand.engine.timers.every(1s, [&stand] { stand.engine.collectGarbage(); });
    for (auto _ : state) stand.platform.wait(stand.engine, 10min);
}

BENCHMARK(emptyFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(boardFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tenIdleMinutes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glyph::bench
