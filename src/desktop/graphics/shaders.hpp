#pragma once

#include "desktop/graphics/draw_list.hpp"

#include <map>

namespace glyph::desktop {

/// The shader programs, each compiled when it is first needed. They end with their context.
/// A source is read from texture unit 0, and the masks from the units after it.
class Shaders {
public:
    /// Tells the driver how the bound buffer's vertices are laid out.
    static void describeVertices();

    void use(const Shading& shading, PixelSize target);
    /// One pass of a Gaussian blur that reaches so many pixels to either side.
    void useBlur(Point reach, PixelSize target);

private:
    struct Program {
        unsigned id = 0;
        int pixelSize = -1;
        PixelSize target;
    };

    static Program link(const std::string& defines);
    static void activate(Program& program, PixelSize target);

    std::map<Shading, Program> programs_;
    std::optional<Program> blur_;
};

} // namespace glyph::desktop
