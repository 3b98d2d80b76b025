/*
 * Prepares the folders a headless engine runs on and makes the pictures that tests put there. The
 * assets folder is a real one inside the scratch folder with links to the built fonts and sounds,
 * so added resources never land among the built files.
 */
#include "rig.hpp"

#include "desktop/graphics/bitmap.hpp"
#include "desktop/system/disk.hpp"

namespace glyph::desktop {

Options Rig::optionsIn(const std::filesystem::path& folder, const std::string& device) {
    const std::filesystem::path built = GLYPH_ASSETS_DIR;
    // True only when the folder was newly made. Linking a second time would throw, as the links
    // would already exist.
    if (std::filesystem::create_directories(folder / "assets"))
        for (const char* kind : {"fonts", "sounds"})
            std::filesystem::create_directory_symlink(built / kind, folder / "assets" / kind);
    return {.data = folder / "data",
            .assets = folder / "assets",
            .device = device,
            .headless = true,
            .clock = 1000,
            .console = [](std::string_view) {}};
}

std::string Rig::pictureFile(const std::string& name, int width, int height,
                             const std::function<Color(int x, int y)>& colorAt) {
    Bitmap bitmap({width, height}, Bitmap::rgba);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            std::uint8_t* byte = bitmap.at(x, y);
            // Writes red, green and blue and leaves the fourth byte as the bitmap had it. The cast
            // cuts off fractions, so 0.5 becomes 127; parts must lie within 0 to 1 to fit a byte.
            for (const double part : {color.r, color.g, color.b})
                *byte++ = static_cast<std::uint8_t>(part * 255);
        }
    }
    return encodePicture(bitmap, name.ends_with(".png") ? PictureFormat::png : PictureFormat::jpeg);
}

void Rig::addResource(const std::string& name, const std::string& content) const {
    replaceFile(scratch.path() / "assets" / name, content);
}

} // namespace glyph::desktop
