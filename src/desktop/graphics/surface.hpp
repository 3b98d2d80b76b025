#pragma once

#include "desktop/graphics/bitmap.hpp"

#include <memory>

namespace glyph::desktop {

/// Something to draw on, with its OpenGL ES 2 context.
class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    virtual ~Surface() = default;

    virtual void makeCurrent() = 0;
    virtual PixelSize size() const = 0;
};

/// A surface that needs no display. Throws a std::runtime_error when there is no driver for it.
std::unique_ptr<Surface> makeOffscreenSurface(PixelSize size);

} // namespace glyph::desktop
