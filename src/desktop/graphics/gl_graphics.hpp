#pragma once

#include "desktop/graphics/painters.hpp"
#include "desktop/graphics/picture_library.hpp"
#include "desktop/graphics/renderer.hpp"
#include "desktop/graphics/surface.hpp"
#include "desktop/system/game_clock.hpp"

namespace glyph::desktop {

/// Pictures, text and drawing. Nothing touches the graphics driver until something is drawn.
class GlGraphics : public Graphics {
public:
    /// Without a window it draws off screen, at the size of the device's screen.
    GlGraphics(Files& files, const DeviceInfo& device, const GameClock& clock, Surface* window);
    ~GlGraphics() override;

    /// Draws unless the picture would be the last one again; true when it drew.
    bool drawIfChanged(const Display& display);
    /// Draws whatever has changed, and waits for the driver to finish.
    void drawNow(const Display& display);
    /// Makes the next frame count as changed.
    void invalidate() { shown_.reset(); }
    /// Draws, and reads the whole screen or the pixel at a point in design units.
    Bitmap screenshot(const Display& display);
    Color pixelAt(const Display& display, Point point);

    std::shared_ptr<const Picture> picture(Folder folder, const std::string& name) override;
    Size measure(const TextLayout& layout) override { return typesetter_.set(layout).size; }
    std::vector<std::string> fontNames() const override { return Typesetter::fontNames(); }
    bool capture(const Object& object, Folder folder, const std::string& name) override;
    std::size_t textureBytes() const override { return pictures_.textureBytes() + atlas_.textureBytes(); }
    void collectGarbage() override;

private:
    struct Frame {
        Viewport viewport;
        DrawList list;
        bool operator==(const Frame&) const = default;
    };

    Surface& currentSurface();
    Palette paletteFor(const Display& display, PixelSize screen);
    Frame frameOf(const Display& display);

    Files& files_;
    const GameClock& clock_;
    PixelSize deviceScreen_;
    std::unique_ptr<Surface> offscreen_;
    Surface* surface_; // before all that holds textures, which must end first
    PictureLibrary pictures_;
    Typesetter typesetter_;
    GlyphAtlas atlas_;
    Renderer renderer_;
    std::optional<Frame> shown_;
};

/// From design units on the unturned screen to the pixels of that screen shown at another size.
Transform unitsToPixels(const Display& display, PixelSize shownAt);

} // namespace glyph::desktop
