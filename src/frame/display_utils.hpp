#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Destroys the object and all it holds, the last child first; nothing happens when it is gone
/// already. Timers and animations that aim at it run on.
void killGroup(const Ref<Object>& object);
/// Empties the group, which stays.
void destroyDisplayGroup(const Ref<Group>& group);
void killLayerObjects(App& app, const std::string& layerName);

/// Multiplies the object's scale; an object of no size stays as it is.
void scaleBy(Object& object, double xFactor, double yFactor);

/// Each of these multiplies the present scale, and hands the object back.
template <class T>
Ref<T> scaleWidthTo(Ref<T> object, double width, bool keepHeight = false) {
    const double factor = width / object->width();
    scaleBy(*object, factor, keepHeight ? 1 : factor);
    return object;
}

template <class T>
Ref<T> scaleHeightTo(Ref<T> object, double height, bool keepWidth = false) {
    const double factor = height / object->height();
    scaleBy(*object, keepWidth ? 1 : factor, factor);
    return object;
}

template <class T>
Ref<T> scaleTo(Ref<T> object, double width, double height) {
    scaleBy(*object, width / object->width(), height / object->height());
    return object;
}

/// Scales the object's mask so that a mask picture of that size spans the object.
void scaleMask(const Ref<Object>& object, double maskWidth, std::optional<double> maskHeight = std::nullopt);

/// Attached to an object that pops in, when it does not come to rest at scale 1.
struct RestingScale {
    double intended_xScale = 1;
    double intended_yScale = 1;
};

/// After `delay` the object turns upright, grows a tenth past its resting scale and settles. With
/// a `pageKey` both animations are registered with the screen.
void popIn(App& app, const Ref<Object>& object, Millis delay,
           const std::optional<std::string>& pageKey = std::nullopt);

/// Which entry of the game content an object of getSprite was made from.
struct SpriteName {
    std::string id;
    std::string name;
};

/// A playing sprite that destroys itself at its end, or a still image, from the game content.
Ref<Image> getSprite(App& app, const std::string& name);

enum class FrameStyle { black, white };

/// The downloaded picture that the address names; empty when there is none.
Ref<Object> getLocalImage(App& app, const std::string& url,
                          std::optional<FrameStyle> frameStyle = std::nullopt);
Ref<Group> frameImage(App& app, const Ref<Image>& image, FrameStyle style);
/// The picture, evenly scaled to that height by a factor cut to hundredths.
Ref<Image> iconOfHeight(App& app, const std::string& file, double height);
Ref<Image> resourceIcon(App& app, const std::string& name, double height);
/// A row of overlapping coins, from the group's origin.
Ref<Group> getCoinsImage(App& app, int count, bool big = false);
/// A dim over the content area that swallows all input.
Ref<Rect> getOverlayBG(App& app);

/// Whether the content bounds overlap or touch.
bool hasCollided(const Ref<Object>& a, const Ref<Object>& b);
bool hasCollidedCircle(const Ref<Object>& a, const Ref<Object>& b);
double getCoordDistance(double x1, double y1, double x2, double y2);
double getDistance(const Ref<Object>& a, const Ref<Object>& b);

} // namespace glyph
