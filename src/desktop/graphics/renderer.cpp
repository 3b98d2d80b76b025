/*
 * Turns a draw list into pixels with OpenGL. Layers come first, each drawn into a canvas of its
 * own and blurred if asked, because the list's main quads may sample them. Those quads then go to
 * the window or to a canvas that is read back as a bitmap. On every path quads are grouped into
 * batches by material and written to one vertex buffer, which each upload overwrites, so a batch
 * must be drawn before the next upload.
 */
#include "desktop/graphics/renderer.hpp"

#include "desktop/graphics/brush.hpp"

#include <GLES2/gl2.h>

namespace glyph::desktop {

namespace {

// Two triangles that share the edge between corners 1 and 2. Without an index buffer, shared
// corners are repeated, which makes six vertices per quad.
constexpr int triangleCorners[] = {0, 1, 2, 2, 1, 3};
constexpr int verticesPerQuad = std::size(triangleCorners);

// OpenGL counts rows from the bottom, a viewport from the top: on a surface 1000 high, y = 100
// with height 700 gives 200.
int bottomOf(const Viewport& viewport) {
    return viewport.surface.height - viewport.y - viewport.size.height;
}

void bind(int unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace

// The tighter side sets the scale: a 320 x 480 screen on 1000 x 960 pixels gets min(3.125, 2) = 2,
// so 640 x 960 at x = 180, y = 0. No side falls below one pixel.
Viewport Viewport::fitting(Size screen, PixelSize surface) {
    const double scale = std::min(surface.width / screen.width, surface.height / screen.height);
    const auto pixels = [scale](double side) {
        return std::max(static_cast<int>(std::lround(side * scale)), 1);
    };
    const PixelSize size{pixels(screen.width), pixels(screen.height)};
    return {surface, (surface.width - size.width) / 2, (surface.height - size.height) / 2, size};
}

Renderer::Canvas::Canvas(PixelSize size) : texture(size, Bitmap::rgba) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
}

Renderer::Canvas::~Canvas() {
    glDeleteFramebuffers(1, &framebuffer);
}

void Renderer::Canvas::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, texture.size().width, texture.size().height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::draw(const DrawList& list, const Viewport& viewport) {
    drawLayers(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, bottomOf(viewport), viewport.size.width, viewport.size.height);
    // A clear would also reach the window's own bars.
    const Ground ground = viewport.size == viewport.surface ? groundOf(list) : Ground{};
    glClearColor(ground.color[0], ground.color[1], ground.color[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The clear has already painted the leading quads that the ground stands for, so they are
    // skipped.
    drawQuads(std::span(list.quads).subspan(ground.quadCount), list.size);
}

Bitmap Renderer::drawToBitmap(const DrawList& list) {
    drawLayers(list);
    const Canvas canvas(list.size);
    canvas.begin();
    drawQuads(list.quads, list.size);
    // Reading takes whatever framebuffer is bound, so this must happen while the canvas still is.
    return read({list.size});
}

Bitmap Renderer::read(const Viewport& viewport) {
    const auto [width, height] = viewport.size;
    Bitmap bitmap(viewport.size, Bitmap::rgba);
    // Four bytes per pixel keep each row a multiple of OpenGL's default pack alignment, so no
    // padding arrives between rows.
    glReadPixels(viewport.x, bottomOf(viewport), width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes.data());
    std::vector<std::uint8_t> row(width * Bitmap::rgba);
    // Rows arrive bottom first and are swapped in pairs; with five rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::copy_n(bitmap.at(0, top), row.size(), row.data());
        std::copy_n(bitmap.at(0, bottom), row.size(), bitmap.at(0, top));
        std::copy_n(row.data(), row.size(), bitmap.at(0, bottom));
    }
    return bitmap;
}

void Renderer::drawLayers(const DrawList& list) {
    // Canvases are kept from one list to the next. They all have the same size, so the first
    // speaks for the rest.
    if (!layers_.empty() && layers_.front().texture.size() != list.size) layers_.clear();
    while (layers_.size() > list.layers.size()) layers_.pop_back();
    while (layers_.size() < list.layers.size()) layers_.emplace_back(list.size);

    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].begin();
        drawQuads(list.layers[i].quads, list.size);
        if (list.layers[i].blur != Size{}) blur(layers_[i], list.layers[i].blur);
    }
}

// Blurs across and then down, which takes far fewer samples than a square of them. A canvas cannot
// be read while it is drawn into, so the first pass goes to a second canvas and the next one comes
// back.
void Renderer::blur(const Canvas& canvas, Size reach) {
    const PixelSize size = canvas.texture.size();
    std::vector<Quad> whole;
    // The region runs from 1 to 0 downwards because the top of a canvas lies at texture coordinate
    // 1.
    Brush{.quads = &whole, .target = size}.paint(
        {.box = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)},
         .region = {0, 1, 1, 0}});
    upload(batchesOf(whole));
    // Each pass must replace the pixels, not mix with them. The next batch sets blending again for
    // itself.
    glDisable(GL_BLEND);

    const auto pass = [&](const Canvas& from, const Canvas& to, Point along) {
        to.begin();
        bind(0, from.texture.id());
        shaders_.useBlur(along, size);
        glDrawArrays(GL_TRIANGLES, 0, verticesPerQuad);
    };
    const Canvas halfway(size);
    pass(canvas, halfway, {reach.width, 0});
    pass(halfway, canvas, {0, reach.height});
}

void Renderer::drawQuads(std::span<const Quad> quads, PixelSize target) {
    // Batches point into the given quads, which must stay alive until the upload has copied them.
    const std::vector<Batch> batches = batchesOf(quads);
    if (batches.empty()) return;
    upload(batches);
    GLint first = 0;
    for (const Batch& batch : batches) {
        const auto count = static_cast<GLsizei>(batch.quads.size() * verticesPerQuad);
        apply(batch.material, target);
        glDrawArrays(GL_TRIANGLES, first, count);
        // Batches lie end to end in the buffer: after one of three quads, the next starts at
        // vertex 18.
        first += count;
    }
}

void Renderer::apply(const Material& material, PixelSize target) {
    shaders_.use(material.shading, target);
    (material.opaque ? glDisable : glEnable)(GL_BLEND);
    for (int i = 0; i < material.shading.maskCount; ++i) bind(1 + i, material.masks[i]);
    // A layer is named by its index and looked up here, as its canvas may have been rebuilt with
    // another texture.
    bind(0, material.layer ? layers_[*material.layer].texture.id() : material.texture);
}

void Renderer::upload(const std::vector<Batch>& batches) {
    // Set up once, at the first upload, when a context is current. The buffer must be bound before
    // the layout is described, since the attributes remember it, and it stays bound for later
    // uploads.
    if (buffer_ == 0) {
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        Shaders::describeVertices();
        // Colors carry their alpha already multiplied in: half-transparent white is 0.5 in all
        // four channels.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }
    vertices_.clear();
    for (const Batch& batch : batches)
        for (const Quad* quad : batch.quads)
            for (const int corner : triangleCorners) vertices_.push_back(quad->corners[corner]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
}

} // namespace glyph::desktop
