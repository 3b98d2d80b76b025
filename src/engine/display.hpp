#pragma once

#include "engine/content_area.hpp"
#include "engine/shapes.hpp"

namespace glyph {

struct TextOptions {
    std::string font{systemFont};
    double size = 16;
    double width = 0; // above 0: a box in which the lines wrap
    double height = 0;
    Align align = Align::left;
    bool embossed = false;
};

/// The display list. A new object stands on top of the stage until it is inserted elsewhere;
/// (x, y) is its centre, and its fill is white.
class Display {
public:
    Display(Graphics& graphics, Timers& timers, const DeviceInfo& device);
    Display(const Display&) = delete;

    const ContentArea content;
    /// Told of each picture that was needed and is not there.
    std::function<void(const std::string& file)> onMissingPicture;

    /// The root of the game's objects. Its rotation turns it about the middle of the screen.
    Ref<Group> stage() const { return refTo(*stage_); }
    /// A second root in front of the stage, for the platform's own sheets and alerts. It turns with the
    /// stage.
    Ref<Group> overlay() const { return refTo(*overlay_); }
    /// From content coordinates to where they appear on the unturned screen, still in design units.
    Transform stageTurn() const;

    Size screenPixels() const { return screenPixels_; }
    /// Design units for each pixel of the device's screen.
    Point contentScale() const { return content.unitsPerPixel(screenPixels_); }
    Point screenOrigin() const { return content.screenOrigin(screenPixels_); }

    /// Makes an object of any class: `display.make<LetterTile>()`.
    template <std::derived_from<Object> T, class... Args>
    Ref<T> make(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> handle = refTo(*object);
        add(std::move(object));
        return handle;
    }

    template <std::derived_from<Group> T = Group>
    Ref<T> newGroup() {
        return make<T>();
    }
    Ref<Rect> newRect(double x, double y, double width, double height, Paint fill = {});
    Ref<Rect> newRoundedRect(double x, double y, double width, double height, double radius, Paint fill = {});
    /// A rectangle that covers the content area.
    Ref<Rect> newScreenRect(Paint fill);
    Ref<Circle> newCircle(double x, double y, double radius, Paint fill = {});
    Ref<Line> newLine(Point from, Point to);
    Ref<Text> newText(std::string text, double x = 0, double y = 0, TextOptions options = {});
    /// At its picture's size. A missing picture is reported and gives an image of 1 x 1 that draws nothing.
    Ref<Image> newImage(const std::string& file, Folder folder = Folder::resource);
    Ref<Image> newImageRect(const std::string& file, double width, double height);
    /// For a caller with a fallback: empty, and not reported, when the picture is missing or broken.
    Ref<Image> tryImage(const std::string& file, Folder folder = Folder::resource);
    /// Shows its first frame until it is told to play.
    Ref<Sprite> newSprite(const SpriteSheet& sheet);

    /// Sends the rest of the present touch to this object alone; empty gives it back.
    void setFocus(Ref<Object> object) { focus_ = std::move(object); }
    const Ref<Object>& focus() const { return focus_; }

    std::shared_ptr<const Picture> requirePicture(const std::string& file, Folder folder);
    Graphics& graphics() const { return graphics_; }
    Timers& timers() const { return timers_; }
    std::size_t liveCount() const { return liveCount_; }
    /// Frees the destroyed objects. Only between events, when no code can be inside one of them.
    void releaseDestroyed();
    /// Destroys everything on the stage and the overlay.
    void clear();

private:
    friend class Object;

    void add(std::unique_ptr<Object> object);
    Ref<Image> imageOf(std::shared_ptr<const Picture> picture);

    Graphics& graphics_;
    Timers& timers_;
    Size screenPixels_;
    std::unique_ptr<Group> stage_ = std::make_unique<Group>();
    std::unique_ptr<Group> overlay_ = std::make_unique<Group>();
    std::vector<std::unique_ptr<Object>> destroyed_;
    std::size_t liveCount_ = 0;
    Ref<Object> focus_;
};

/// Visits `root` and all it holds that is neither hidden nor at opacity 0, back to front.
void forEachShown(Object& root, const std::function<void(Object&)>& visit);

} // namespace glyph
