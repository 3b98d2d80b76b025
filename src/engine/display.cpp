/*
 * Builds the display list and empties it again. The factories pass through make() to add(), which
 * gives the stage ownership of the object, and then set its fields through the handle. Pictures
 * come from the graphics port, and a caller chooses whether a missing one is reported.
 * Object::removeSelf() moves a destroyed object into destroyed_, where it stays allocated until
 * releaseDestroyed() runs between events.
 */
#include "engine/display.hpp"

#include <utility>

namespace glyph {

Display::Display(Graphics& graphics, Timers& timers, const DeviceInfo& device)
    : content(contentAreaFor(device)), graphics_(graphics),
      timers_(timers), screenPixels_{static_cast<double>(device.pixelWidth),
                                     static_cast<double>(device.pixelHeight)} {
    // The roots never pass through add(), so their display is set here; they have no parent and
    // are not in liveCount_.
    stage_->display_ = this;
    overlay_->display_ = this;
}

// Moves the middle to the origin, turns, and moves it back. With 320 x 480 content and a rotation
// of 90, (160, 0) becomes (0, -240), turns to (240, 0) and lands at (400, 240).
Transform Display::stageTurn() const {
    const Point middle{content.width / 2, content.height / 2};
    return Transform::placing(middle, stage_->rotation, 1, 1) * Transform::moving(-middle.x, -middle.y);
}

// The count rises here and falls in Object::markDestroyed(), so destroyed objects that still await
// release are not in it.
void Display::add(std::unique_ptr<Object> object) {
    object->display_ = this;
    object->parent_ = stage_.get();
    stage_->children_.push_back(std::move(object));
    ++liveCount_;
}

Ref<Rect> Display::newRect(double x, double y, double width, double height, Paint fill) {
    auto rect = make<Rect>();
    rect->place(x, y);
    rect->setSize(width, height);
    rect->fill = fill;
    return rect;
}

Ref<Rect> Display::newRoundedRect(double x, double y, double width, double height, double radius,
                                  Paint fill) {
    auto rect = newRect(x, y, width, height, fill);
    rect->cornerRadius = radius;
    return rect;
}

Ref<Rect> Display::newScreenRect(Paint fill) {
    return newRect(content.width / 2, content.height / 2, content.width, content.height, fill);
}

Ref<Circle> Display::newCircle(double x, double y, double radius, Paint fill) {
    auto circle = make<Circle>();
    circle->place(x, y);
    circle->radius = radius;
    circle->fill = fill;
    return circle;
}

Ref<Line> Display::newLine(Point from, Point to) {
    auto line = make<Line>();
    line->place(from.x, from.y);
    // The end is kept relative to the start: from (10, 20) to (40, 60) gives (30, 40), so moving
    // the line moves both ends.
    line->end = {to.x - from.x, to.y - from.y};
    line->strokeWidth = 1;
    return line;
}

Ref<Text> Display::newText(std::string text, double x, double y, TextOptions options) {
    auto label = make<Text>();
    label->place(x, y);
    label->text = std::move(text);
    label->font = std::move(options.font);
    label->size = options.size;
    label->boxWidth = options.width;
    label->boxHeight = options.height;
    label->align = options.align;
    label->embossed = options.embossed;
    return label;
}

std::shared_ptr<const Picture> Display::requirePicture(const std::string& file, Folder folder) {
    auto picture = graphics_.picture(folder, file);
    if (!picture && onMissingPicture) onMissingPicture(file);
    return picture;
}

Ref<Image> Display::imageOf(std::shared_ptr<const Picture> picture) {
    auto image = make<Image>();
    // Read before the picture is moved into the image below.
    const Size size = picture ? picture->size : Size{1, 1};
    image->setSize(size.width, size.height);
    image->picture = std::move(picture);
    return image;
}

Ref<Image> Display::newImage(const std::string& file, Folder folder) {
    return imageOf(requirePicture(file, folder));
}

Ref<Image> Display::newImageRect(const std::string& file, double width, double height) {
    auto image = newImage(file);
    image->setSize(width, height);
    return image;
}

Ref<Image> Display::tryImage(const std::string& file, Folder folder) {
    // Asks the port directly, because requirePicture() would report the miss.
    auto picture = graphics_.picture(folder, file);
    return picture ? imageOf(std::move(picture)) : Ref<Image>();
}

Ref<Sprite> Display::newSprite(const SpriteSheet& sheet) {
    auto sprite = make<Sprite>(sheet);
    sprite->picture = requirePicture(sheet.file, Folder::resource);
    // The size comes from the sheet, so a missing picture does not change it.
    sprite->setSize(sheet.width, sheet.height);
    sprite->setFrame(0);
    return sprite;
}

void Display::releaseDestroyed() {
    // Taken out first, because what an object's callbacks captured may destroy more as it goes.
    while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
}

// Each removeSelf() takes the object out of children_, which is read afresh on each turn, so
// objects that a callback adds or removes meanwhile are dealt with too.
void Display::clear() {
    for (Group* root : {overlay_.get(), stage_.get()})
        while (!root->children_.empty()) root->children_.back()->removeSelf();
    releaseDestroyed();
}

void forEachShown(Object& root, const std::function<void(Object&)>& visit) {
    // A hidden or fully transparent group ends the walk here, so its children are skipped whatever
    // their own settings.
    if (!root.isVisible || root.alpha <= 0) return;
    visit(root);
    if (!isGroup(root)) return;
    for (const auto& child : static_cast<Group&>(root).drawingOrder()) forEachShown(*child, visit);
}

} // namespace glyph
