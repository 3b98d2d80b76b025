#pragma once

#include "desktop/graphics/shaders.hpp"
#include "desktop/graphics/texture.hpp"

#include <deque>

namespace glyph::desktop {

/// Where a frame lies on a surface, in pixels from the surface's top left corner.
struct Viewport {
    PixelSize surface;
    int x = 0, y = 0;
    PixelSize size = surface;
    bool operator==(const Viewport&) const = default;

    /// As large as it fits in the middle of the surface, with the proportions of `screen`.
    static Viewport fitting(Size screen, PixelSize surface);
};

/// Draws lists with OpenGL ES 2, in the context that is current.
class Renderer {
public:
    /// On the context's own surface, over black.
    void draw(const DrawList& list, const Viewport& viewport);
    /// What the surface shows in that viewport.
    static Bitmap read(const Viewport& viewport);
    /// Draws aside, over black, and leaves the surface alone.
    Bitmap drawToBitmap(const DrawList& list);

private:
    /// A texture that can be drawn into.
    struct Canvas {
        explicit Canvas(PixelSize size);
        ~Canvas();
        /// Directs drawing here, and wipes it.
        void begin() const;

        Texture texture;
        unsigned framebuffer = 0;
    };

    void drawLayers(const DrawList& list);
    void blur(const Canvas& canvas, Size reach);
    void drawQuads(std::span<const Quad> quads, PixelSize target);
    void apply(const Material& material, PixelSize target);
    void upload(const std::vector<Batch>& batches);

    Shaders shaders_;
    unsigned buffer_ = 0;
    std::vector<Vertex> vertices_;
    std::deque<Canvas> layers_;
};

} // namespace glyph::desktop
