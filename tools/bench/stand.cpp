#include "stand.hpp"

namespace glyph::bench {

desktop::Options headlessOptions(const std::filesystem::path& data) {
    return {.data = data, .assets = GLYPH_ASSETS_DIR, .headless = true, .console = [](std::string_view) {}};
}

} // namespace glyph::bench
