/*
 * Builds a list of quads for the whole display and hands it to the renderer, keeping the last list
 * to tell whether anything changed. The surface must be current before textures are made, freed or
 * drawn, so the paths that do so begin by making it current. Texture numbers are part of the list,
 * and the kept frame is dropped whenever textures are freed.
 */
#include "desktop/graphics/gl_graphics.hpp"

#include "desktop/system/heap.hpp"

#include <GLES2/gl2.h>

namespace glyph::desktop {

// The right-hand transform applies first: the origin is moved, then units are scaled. A screen of
// 1080 pixels at 0.5 units each is 540 units wide, so shown at 270 pixels it has 0.5 pixels for
// each unit.
Transform unitsToPixels(const Display& display, PixelSize shownAt) {
    const Size screen = display.screenPixels();
    const Point units = display.contentScale();
    const Point origin = display.screenOrigin();
    return Transform{.a = shownAt.width / (screen.width * units.x),
                     .d = shownAt.height / (screen.height * units.y)} *
           Transform::moving(-origin.x, -origin.y);
}

GlGraphics::GlGraphics(Files& files, const DeviceInfo& device, const GameClock& clock, Surface* window)
    : files_(files), clock_(clock), deviceScreen_{device.pixelWidth, device.pixelHeight}, surface_(window),
      pictures_(files), typesetter_(files) {}

GlGraphics::~GlGraphics() {
    // The members that hold textures end after this body and need their context to be current.
    if (surface_) surface_->makeCurrent();
}

Surface& GlGraphics::currentSurface() {
    // The off-screen surface is made on first use and then kept in the same pointer as a window
    // would be.
    if (!surface_) {
        offscreen_ = makeOffscreenSurface(deviceScreen_);
        offscreen_->makeCurrent();
        surface_ = offscreen_.get();
    }
    surface_->makeCurrent();
    return *surface_;
}

Palette GlGraphics::paletteFor(const Display& display, PixelSize screen) {
    const Transform toPixels = unitsToPixels(display, screen);
    // A small window shrinks the device's pictures; only a large one takes finer ones.
    const double scale = std::max(toPixels.a, 1 / display.contentScale().x);
    // At 0.5 units for each device pixel the picture scale is at least 2: a window with 1 pixel
    // for each unit still uses 2, one with 3 uses 3.
    return {.typesetter = typesetter_,
            .atlas = atlas_,
            .pixelsPerUnit = {toPixels.a, toPixels.d},
            .pixelsPerDevicePixel = static_cast<double>(screen.width) / deviceScreen_.width,
            .pictureSuffix = imageSuffixFor(scale)};
}

GlGraphics::Frame GlGraphics::frameOf(const Display& display) {
    const Viewport viewport = Viewport::fitting(display.screenPixels(), currentSurface().size());
    // Trimming comes after the surface is made current and before painting, as the new list must
    // not refer to freed glyph pages.
    if (atlas_.trim()) invalidate();
    Frame frame{viewport, {.size = viewport.size}};
    if (shown_) frame.list.quads.reserve(shown_->list.quads.size());

    const Palette palette = paletteFor(display, viewport.size);
    const Transform toPixels = unitsToPixels(display, viewport.size) * display.stageTurn();
    // The overlay is painted last and so lies on top of the stage.
    for (const Ref<Group>& root : {display.stage(), display.overlay()}) {
        // A root's own turn is the stage's, which is already in.
        const Transform undone = root->localTransform().inverse().value_or(Transform{});
        paintTree(*root, toPixels * undone, palette, frame.list);
    }
    return frame;
}

bool GlGraphics::drawIfChanged(const Display& display) {
    Frame frame = frameOf(display);
    // An empty kept frame equals nothing, which is how invalidating forces a draw.
    if (frame == shown_) return false;
    renderer_.draw(frame.list, frame.viewport);
    shown_ = std::move(frame);
    return true;
}

// Draws even if the frame equals the last one, and leaves the kept frame filled for the callers
// that read pixels back.
void GlGraphics::drawNow(const Display& display) {
    shown_ = frameOf(display);
    renderer_.draw(shown_->list, shown_->viewport);
    glFinish();
}

Bitmap GlGraphics::screenshot(const Display& display) {
    drawNow(display);
    return Renderer::read(shown_->viewport);
}

Color GlGraphics::pixelAt(const Display& display, Point point) {
    drawNow(display);
    Viewport spot = shown_->viewport;
    const Point pixel = unitsToPixels(display, spot.size)(point);
    // Points outside the screen give the nearest edge pixel: at a width of 100, x stays within 0
    // and 99.
    spot.x += static_cast<int>(std::clamp(pixel.x, 0.0, spot.size.width - 1.0));
    spot.y += static_cast<int>(std::clamp(pixel.y, 0.0, spot.size.height - 1.0));
    spot.size = {1, 1};
    const Bitmap found = Renderer::read(spot);
    return Color::from255(found.bytes[0], found.bytes[1], found.bytes[2]);
}

std::shared_ptr<const Picture> GlGraphics::picture(Folder folder, const std::string& name) {
    return pictures_.find(folder, name);
}

bool GlGraphics::capture(const Object& object, Folder folder, const std::string& name) {
    // The device's screen sets the scale, so the size of the window does not affect the saved
    // picture.
    Palette palette = paletteFor(object.display(), deviceScreen_);
    // A picture keeps its proportions, even from a screen that stretches the content.
    palette.pixelsPerUnit.height = palette.pixelsPerUnit.width;
    const Transform scaling{.a = palette.pixelsPerUnit.width, .d = palette.pixelsPerUnit.height};
    const Bounds box = scaling(object.contentBounds());
    // Each side must be 1 to 4096 pixels; otherwise the capture fails before anything is drawn.
    const auto fits = [](double side) { return side >= 1 && side <= maxPictureSide; };
    if (!fits(box.width()) || !fits(box.height())) return false;

    currentSurface();
    DrawList list{
        .size = {static_cast<int>(std::lround(box.width())), static_cast<int>(std::lround(box.height()))}};
    const Transform fromParent = object.parent() ? object.parent()->contentTransform() : Transform{};
    // The shift puts the top left corner of the content at pixel 0, 0 of the picture.
    paintTree(object, Transform::moving(-box.xMin, -box.yMin) * scaling * fromParent, palette, list);
    try {
        files_.write(folder, name, encodePicture(renderer_.drawToBitmap(list), PictureFormat::jpeg));
        return true;
    } catch (const Error&) {
        // An Error while drawing, encoding or writing becomes a plain false; other exceptions pass
        // through.
        return false;
    }
}

void GlGraphics::collectGarbage() {
    if (surface_) surface_->makeCurrent();
    // The driver gives a freed texture's number to the next one, so an equal list may look different.
    if (pictures_.collectGarbage(clock_.now())) invalidate();
    // Without a surface there is no context, and the driver must not be called.
    if (!surface_) return;
    // The compiler holds megabytes, and comes back by itself for the next new shader.
    glReleaseShaderCompiler();
    returnFreePages();
}

} // namespace glyph::desktop
