/*
 * Shared base for the drawing, picture and network tests: it starts an engine on a scratch folder,
 * accepts generated resources and reads pixels back. Resources go in through addPicture or
 * addResource, objects through display, and at() with Shows checks the result.
 */
#pragma once

#include "desktop/platform.hpp"
#include "desktop/scratch_folder.hpp"

#include <gmock/gmock.h>

namespace glyph::desktop {

/// A headless engine whose resources are the built fonts and sounds, and whatever a test adds.
class Rig : public testing::Test {
protected:
    // Calls optionsIn while the members are still being built, which works because that function
    // is static and scratch is already complete.
    explicit Rig(const std::string& device = "iphone5") : platform(optionsIn(scratch.path(), device)) {}

    static Options optionsIn(const std::filesystem::path& folder, const std::string& device = "iphone5");
    /// A PNG or JPEG file, by the name's ending.
    static std::string pictureFile(const std::string& name, int width, int height,
                                   const std::function<Color(int x, int y)>& colorAt);

    void addResource(const std::string& name, const std::string& content) const;
    void addPicture(const std::string& name, int width, int height,
                    const std::function<Color(int x, int y)>& colorAt) const {
        addResource(name, pictureFile(name, width, height, colorAt));
    }
    Color at(double x, double y) { return platform.pixelAt(engine, {x, y}); }

    // The order matters: platform needs the scratch path, engine needs the platform's ports and
    // display refers into engine. Destruction runs the other way round.
    ScratchFolder scratch;
    Platform platform;
    Engine engine{platform.ports()};
    Display& display = engine.display;
};

inline constexpr Color black{0, 0, 0}, white{1, 1, 1}, red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

// The largest difference among the three channels counts and must stay below 0.03, between 7 and 8
// steps of 255. Opacity is not compared.
MATCHER_P(Shows, color, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.03;
}

} // namespace glyph::desktop
