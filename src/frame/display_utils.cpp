/*
 * Helpers for display objects: destroying, scaling, popping in, building pictures and testing for
 * collisions. The picture makers hand back new objects that the caller places. popIn and getSprite
 * leave callbacks behind that act on their object later, and popIn takes its target scale from the
 * RestingScale attached to the object.
 */
#include "frame/display_utils.hpp"

#include "frame/format.hpp"

namespace glyph {
namespace {

/// The first name after a "/" that is a word, any one character and the extension.
std::optional<std::string> pictureNameIn(const std::string& url, std::string_view extension) {
    const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // Tries each slash in turn until a name fits. In "a/pics/cat_1.jpg?v=2" the first slash fails,
    // as "pics" is not followed by the extension, and the second gives "cat_1.jpg". The word has
    // to start right after the slash, so "a/my-cat.jpg" gives nothing.
    for (auto slash = url.find('/'); slash != std::string::npos; slash = url.find('/', slash + 1)) {
        const std::string_view rest = std::string_view(url).substr(slash + 1);
        const auto word = static_cast<std::size_t>(std::ranges::find_if_not(rest, inWord) - rest.begin());
        if (word > 0 && word < rest.size() && rest.substr(word + 1).starts_with(extension))
            return std::string(rest.substr(0, word + 1 + extension.size()));
    }
    return std::nullopt;
}

} // namespace

void killGroup(const Ref<Object>& object) {
    if (object) object->removeSelf();
}

// Reads the child count afresh on each pass, as every removal shortens the group.
void destroyDisplayGroup(const Ref<Group>& group) {
    while (group && group->numChildren() > 0) group->child(group->numChildren() - 1)->removeSelf();
}

// Takes the list out of the registry before destroying its objects, so that the registry no longer
// holds the layer while they go. An unknown name does nothing.
void killLayerObjects(App& app, const std::string& layerName) {
    auto layer = app.globalRegistry.layers.extract(layerName);
    if (!layer) return;
    for (const Ref<Object>& object : layer.mapped()) killGroup(object);
}

// Callers divide by the object's present size, so a size of zero gives an infinite or undefined
// factor. That axis then keeps its scale, while the other may still change.
void scaleBy(Object& object, double xFactor, double yFactor) {
    if (std::isfinite(xFactor)) object.xScale *= xFactor;
    if (std::isfinite(yFactor)) object.yScale *= yFactor;
}

// A mask lies in its object's own coordinates, so the object's scale reaches it by itself.
void scaleMask(const Ref<Object>& object, double maskWidth, std::optional<double> maskHeight) {
    if (!object->mask) return;
    // An object 200 wide with a mask picture 100 wide gets a mask scale of 2. Without a height the
    // mask picture counts as square.
    object->mask->xScale = object->width() / maskWidth;
    object->mask->yScale = object->height() / maskHeight.value_or(maskWidth);
}

// Runs two animations, the second started by the end of the first. A resting scale of 0.5 is
// overshot to 0.55 in 100 ms, then reached in 30 ms.
void popIn(App& app, const Ref<Object>& object, Millis delay, const std::optional<std::string>& pageKey) {
    constexpr double overshoot = 1.1;
    if (!object) return;
    // Copied now and captured by settle, so both animations aim at the same resting scale even if
    // the attached one changes in between.
    const RestingScale rest = object->attached<RestingScale>();
    // The registry key is the animation's name followed by the page key, so a later popIn for the
    // same page takes over the entry of an earlier one.
    const auto keep = [&app, pageKey](const char* name, const Animation& animation) {
        if (pageKey) app.globalRegistry.page_transitions[name + *pageKey] = animation;
    };
    const auto settle = [&app, object, rest, keep] {
        // The object may have been destroyed while the first animation ran.
        if (!object) return;
        keep("jiggle_out",
             app.animations.to(
                 object, {.time = 30ms, .xScale = rest.intended_xScale, .yScale = rest.intended_yScale}));
    };
    keep("jiggle_in", app.animations.to(object, {.time = 100ms,
                                                 .delay = delay,
                                                 .xScale = rest.intended_xScale * overshoot,
                                                 .yScale = rest.intended_yScale * overshoot,
                                                 .rotation = 0,
                                                 .onComplete = settle}));
}

// Throws when the game content has no such name, so callers need not test for an empty result on
// that account.
Ref<Image> getSprite(App& app, const std::string& name) {
    const auto& records = app.GameContent.info.sprite_info;
    if (!records.contains(name)) throw Error("the game content has no sprite named " + name);
    const SpriteRecord& record = records.at(name);
    const std::string file = "images/sprite_sheets/" + record.img;

    Ref<Image> made;
    // A record of 1 by 1 stands for a still picture. With other sizes the picture is a sheet of
    // frames, played at once.
    if (record.width == 1 && record.height == 1) {
        made = app.display.newImage(file);
    } else {
        auto sprite = app.display.newSprite(
            {file, record.width, record.height, record.numFrames, record.totalTime, record.loopParam});
        sprite->onEnded = [sprite] { killGroup(sprite); };
        sprite->play();
        made = sprite;
    }
    made->attached<SpriteName>() = {record.id, name};
    return made;
}

// Looks for a jpg name in the whole address before trying png. The result is empty when neither
// fits or the documents folder yields no picture, and the frame is added only to a picture that
// loaded.
Ref<Object> getLocalImage(App& app, const std::string& url, std::optional<FrameStyle> frameStyle) {
    auto name = pictureNameIn(url, "jpg");
    if (!name) name = pictureNameIn(url, "png");
    const Ref<Image> image = name ? app.display.tryImage(*name, Folder::documents) : Ref<Image>();
    if (image && frameStyle) return frameImage(app, image, *frameStyle);
    return image;
}

Ref<Group> frameImage(App& app, const Ref<Image>& image, FrameStyle style) {
    auto group = app.display.newGroup();
    group->insert(image);
    // The rectangle is there for its stroke. Its fill has an alpha of 0.01, which leaves the
    // picture visible.
    auto frame = group->insert(app.display.newRect(image->x, image->y, image->contentWidth(),
                                                   image->contentHeight(), {0, 0, 0, 0.01}));
    if (style == FrameStyle::white)
        frame->setStroke(4, cl_white);
    else
        frame->setStroke(1, cl_black);
    return group;
}

Ref<Image> iconOfHeight(App& app, const std::string& file, double height) {
    auto image = app.display.newImage(file);
    // Cutting down rather than rounding keeps the icon from exceeding the height asked for. A
    // picture 64 high asked to be 20 high has a factor of 0.3125, cut to 0.31, and comes out 19.84
    // high.
    image->setScale(std::floor(height / image->height() * 100) / 100);
    return image;
}

Ref<Image> resourceIcon(App& app, const std::string& name, double height) {
    return iconOfHeight(app, "images/buttons/currency/" + name + ".png", height);
}

// Three big coins start at 0, 10 and 20, three small ones at 0, 5 and 10. A count of zero or less
// gives an empty group.
Ref<Group> getCoinsImage(App& app, int count, bool big) {
    auto coins = app.display.newGroup();
    for (int i = 0; i < count; ++i)
        coins->insert(app.display.newImage(big ? "images/coin_big.png" : "images/coin_small.png"))
            ->place(Anchor::TopLeft, i * (big ? 10 : 5), 0);
    coins->setAnchor(Anchor::TopLeft);
    return coins;
}

Ref<Rect> getOverlayBG(App& app) {
    auto overlay = app.display.newScreenRect({0, 0, 0, 0.4});
    overlay->swallowInput();
    return overlay;
}

// Two boxes meet only if their ranges meet on both axes. Equal edges count, and an empty reference
// collides with nothing.
bool hasCollided(const Ref<Object>& a, const Ref<Object>& b) {
    if (!a || !b) return false;
    const Bounds first = a->contentBounds();
    const Bounds second = b->contentBounds();
    return first.xMin <= second.xMax && second.xMin <= first.xMax && first.yMin <= second.yMax &&
           second.yMin <= first.yMax;
}

bool hasCollidedCircle(const Ref<Object>& a, const Ref<Object>& b) {
    return a && b && getDistance(a, b) < b->contentWidth() / 3 + a->contentWidth() * a->xScale / 2;
}

double getCoordDistance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

double getDistance(const Ref<Object>& a, const Ref<Object>& b) {
    return getCoordDistance(a->x, a->y, b->x, b->y);
}

} // namespace glyph
