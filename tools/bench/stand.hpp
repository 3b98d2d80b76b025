#pragma once

#include "desktop/platform.hpp"
#include "desktop/scratch_folder.hpp"

#include <benchmark/benchmark.h>

namespace glyph::bench {

/// The built assets on a headless screen of 640 x 1136.
desktop::Options headlessOptions(const std::filesystem::path& data);

/// An engine with an empty stage.
struct Stand {
    desktop::ScratchFolder data;
    desktop::Platform platform{headlessOptions(data.path())};
    Engine engine{platform.ports()};
};

double secondsFor(const Task& work);
double median(std::vector<double> times);
/// Draws the scene by turns with an empty frame, so that their ratio holds on a busy machine.
void compareWithEmptyFrame(benchmark::State& state, desktop::Platform& platform, Engine& engine,
                           const Task& beforeFrame = {});

} // namespace glyph::bench
