#pragma once

#include "desktop/platform.hpp"
#include "desktop/scratch_folder.hpp"

namespace glyph::bench {

/// The built assets on a headless screen of 640 x 1136.
desktop::Options headlessOptions(const std::filesystem::path& data);

/// An engine with an empty stage.
struct Stand {
    desktop::ScratchFolder data;
    desktop::Platform platform{headlessOptions(data.path())};
    Engine engine{platform.ports()};
};

} // namespace glyph::bench
