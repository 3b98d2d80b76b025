#pragma once

#include "engine/attachments.hpp"
#include "engine/event_dispatcher.hpp"
#include "engine/geometry.hpp"
#include "engine/ref.hpp"
#include "engine/time.hpp"

namespace glyph {

class Display;
class Group;
class Object;
struct Picture;

enum class Phase { began, moved, ended, cancelled };

/// Positions are in content coordinates, which turn with the stage.
struct TouchEvent {
    static constexpr std::string_view eventName = "touch";
    Phase phase = Phase::began;
    double x = 0, y = 0;
    double xStart = 0, yStart = 0;
    Millis time{};
    Ref<Object> target; // the object whose listener is running
};

struct TapEvent {
    static constexpr std::string_view eventName = "tap";
    double x = 0, y = 0;
    int numTaps = 1;
    Ref<Object> target;
};

/// A grey picture in the masked object's own coordinates, centred on (x, y): white shows the
/// object, black hides it. Beyond the picture its edge pixel continues.
struct Mask {
    std::shared_ptr<const Picture> picture;
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;

    void setScale(double scale) { xScale = yScale = scale; }
};

/// Anything on the display. Objects are made by Display, owned by their parent and held by Ref.
/// A shape's own coordinates have their origin at its centre, whatever its anchor.
class Object : public EventDispatcher, public Attachments {
public:
    /// What a renderer has to tell apart; subclasses keep the kind of their base.
    enum class Kind { group, snapshot, rect, circle, line, image, text };

    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0; // degrees, clockwise
    double anchorX = 0.5, anchorY = 0.5;
    double alpha = 1;
    bool isVisible = true;
    std::optional<Mask> mask;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual Kind kind() const = 0;
    Display& display() const { return *display_; }
    Ref<Group> parent() const;

    void place(double newX, double newY);
    /// Puts that point of the object's box at (x, y); a group's children then count as one block.
    void place(Anchor anchor, double newX, double newY);
    virtual void setAnchor(Anchor anchor);
    void setScale(double scale) { xScale = yScale = scale; }
    /// Masks the object with a picture from the resources. A missing one is reported and hides nothing.
    Mask& setMask(const std::string& file);

    /// The size before the object's own scale and rotation.
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }
    /// Resizes a rectangle or an image; anything else is scaled to that size.
    virtual void setWidth(double value);
    virtual void setHeight(double value);
    /// The size as the parent sees it, with the object's scale.
    double contentWidth() const;
    double contentHeight() const;

    virtual Bounds localBounds() const = 0;
    /// From the object's own coordinates to its parent's.
    Transform localTransform() const;
    /// From the object's own coordinates to content coordinates.
    Transform contentTransform() const;
    Bounds boundsInParent() const;
    Bounds contentBounds() const { return contentTransform()(localBounds()); }
    Point localToContent(Point point) const { return contentTransform()(point); }
    Point contentToLocal(Point point) const;
    /// Whether a finger at that point of the object's own coordinates is on it.
    virtual bool covers(Point local) const { return localBounds().contains(local); }

    void toFront();
    void toBack();
    /// Destroys the object and all it holds. Handles test false at once; the memory is released
    /// after the present event.
    void removeSelf();

    /// A listener answers true when it has handled the event, which then goes no further.
    ListenerId onTouch(std::function<bool(const TouchEvent&)> listener);
    ListenerId onTap(std::function<bool(const TapEvent&)> listener);
    void swallowTouches();
    void swallowTaps();
    /// Both, so that nothing behind the object reacts.
    void swallowInput();

    /// A handle to an object that is at hand by reference.
    template <class T>
    friend Ref<T> refTo(T& object);

protected:
    Object() = default;
    /// The point of the object's own coordinates that stands at (x, y).
    virtual Point pivot() const;
    /// Called once, when the object is destroyed and its handles already test false.
    virtual void onDestroyed() {}

private:
    friend class Display;
    friend class Group;

    void markDestroyed();

    Display* display_ = nullptr;
    Group* parent_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class T>
Ref<T> refTo(T& object) {
    return Ref<T>(static_cast<const Object&>(object).alive_, &object);
}

/// Holds other objects, drawn first to last. A screen's widgets with members of their own derive from it.
class Group : public Object {
public:
    /// Off, the group is placed by its origin; on, by its anchor on its children's bounds.
    bool anchorChildren = false;

    Kind kind() const override { return Kind::group; }
    Bounds localBounds() const override;
    void setAnchor(Anchor anchor) override;

    /// Moves the object here, in front of the other children, and hands it back.
    template <class T>
    Ref<T> insert(Ref<T> child) {
        adopt(*child, children_.size());
        return child;
    }
    /// The same at a place in the drawing order; 0 is behind all others.
    void insert(std::size_t index, const Ref<Object>& child) { adopt(*child, index); }

    std::size_t numChildren() const { return children_.size(); }
    /// Counted from 0; empty beyond the last.
    Ref<Object> child(std::size_t index) const;
    /// Handles to the children as they are now, safe to walk while the group changes.
    std::vector<Ref<Object>> children() const;
    /// The children in place, for a walk that changes nothing.
    const std::vector<std::unique_ptr<Object>>& drawingOrder() const { return children_; }

protected:
    Point pivot() const override;

private:
    friend class Display;
    friend class Object;

    void adopt(Object& child, std::size_t index);
    std::unique_ptr<Object> release(const Object& child);
    std::optional<Bounds> childBounds() const;

    std::vector<std::unique_ptr<Object>> children_;
};

/// A group that is drawn to a picture first, which can be blurred.
class Snapshot : public Group {
public:
    Size blurSize; // in screen pixels

    Kind kind() const override { return Kind::snapshot; }
};

inline bool isGroup(const Object& object) {
    return object.kind() == Object::Kind::group || object.kind() == Object::Kind::snapshot;
}

} // namespace glyph
