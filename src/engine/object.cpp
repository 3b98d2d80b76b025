/*
 * Places, measures, reorders and destroys the objects of the tree. Sizes and bounds are worked out
 * on demand from the children upward, and transforms by walking up to a root. A group owns its
 * children, so each move between groups goes through release(), and destruction hands the object
 * to its display. There it stays allocated, marked dead, until the display frees it, since its own
 * code may still be running.
 */
#include "engine/object.hpp"

#include "engine/display.hpp"

#include <cmath>

namespace glyph {

// The roots never reach markDestroyed(), so their flag falls here.
Object::~Object() {
    *alive_ = false;
}

Ref<Group> Object::parent() const {
    return parent_ ? refTo(*parent_) : Ref<Group>();
}

void Object::place(double newX, double newY) {
    x = newX;
    y = newY;
}

void Object::place(Anchor anchor, double newX, double newY) {
    setAnchor(anchor);
    place(newX, newY);
}

void Object::setAnchor(Anchor anchor) {
    anchorX = anchor.x;
    anchorY = anchor.y;
}

// Replaces any earlier mask. Display::add() sets display_ after construction, so a constructor
// cannot call this.
Mask& Object::setMask(const std::string& file) {
    return mask.emplace(Mask{.picture = display_->requirePicture(file, Folder::resource)});
}

// Changes the scale, not the shape: a width of 50 set to 100 gives an xScale of 2. A width of 0
// leaves the scale alone, which avoids a division by zero.
void Object::setWidth(double value) {
    if (const double now = width(); now > 0) xScale = value / now;
}

void Object::setHeight(double value) {
    if (const double now = height(); now > 0) yScale = value / now;
}

// Counts the object's own scale but neither its rotation nor its parents' scales.
double Object::contentWidth() const {
    return width() * std::abs(xScale);
}

double Object::contentHeight() const {
    return height() * std::abs(yScale);
}

Point Object::pivot() const {
    // A centred shape takes its local origin as the pivot without being measured.
    if (anchorX == 0.5 && anchorY == 0.5 && !isGroup(*this)) return {};
    const Bounds box = localBounds();
    return {box.xMin + anchorX * box.width(), box.yMin + anchorY * box.height()};
}

Transform Object::localTransform() const {
    const Point origin = pivot();
    // The pivot goes to the origin first, so scaling and turning happen about it and it lands on
    // (x, y).
    return Transform::placing({x, y}, rotation, xScale, yScale) * Transform::moving(-origin.x, -origin.y);
}

// A root's own turn is left out: content coordinates are those of the stage.
Transform Object::contentTransform() const {
    return parent_ ? parent_->contentTransform() * localTransform() : Transform{};
}

// Measures once: asking localTransform() too would double the work at each level of anchored groups.
Bounds Object::boundsInParent() const {
    const Bounds box = localBounds();
    const bool anchored = isGroup(*this) && static_cast<const Group*>(this)->anchorChildren;
    // localTransform() measures no children here, because the pivot of a group without
    // anchorChildren is its origin.
    if (!anchored) return localTransform()(box);
    const Transform toAnchor =
        Transform::moving(-box.xMin - anchorX * box.width(), -box.yMin - anchorY * box.height());
    return (Transform::placing({x, y}, rotation, xScale, yScale) * toAnchor)(box);
}

Point Object::contentToLocal(Point point) const {
    // When a scale of 0 leaves no inverse, the point comes back unchanged.
    return contentTransform().inverse().value_or(Transform{})(point);
}

void Object::toFront() {
    if (parent_) parent_->adopt(*this, parent_->numChildren());
}

void Object::toBack() {
    if (parent_) parent_->adopt(*this, 0);
}

void Object::removeSelf() {
    // A second call does nothing, so callbacks may destroy an object that is already going.
    if (!*alive_) return;
    if (!parent_) throw Error("the stage cannot be destroyed");
    // Must come before markDestroyed(), which clears parent_.
    display_->destroyed_.push_back(parent_->release(*this));
    markDestroyed();
}

// The flag falls first, so adopt() refuses new children and the loop below can empty the group.
// Children get their onDestroyed() before the group does.
void Object::markDestroyed() {
    *alive_ = false;
    parent_ = nullptr;
    removeAllListeners();
    --display_->liveCount_;
    if (isGroup(*this)) {
        // One at a time from the back: a child's onDestroyed may itself destroy a sibling.
        auto& children = static_cast<Group*>(this)->children_;
        while (!children.empty()) children.back()->removeSelf();
    }
    onDestroyed();
}

ListenerId Object::onTouch(std::function<bool(const TouchEvent&)> listener) {
    return on<TouchEvent>(std::move(listener));
}

ListenerId Object::onTap(std::function<bool(const TapEvent&)> listener) {
    return on<TapEvent>(std::move(listener));
}

void Object::swallowTouches() {
    onTouch([](const TouchEvent&) { return true; });
}

void Object::swallowTaps() {
    onTap([](const TapEvent&) { return true; });
}

// Both are needed: touches and taps are delivered separately, so swallowing one lets the other
// through to what lies behind.
void Object::swallowInput() {
    swallowTouches();
    swallowTaps();
}

Bounds Group::localBounds() const {
    return childBounds().value_or(Bounds{});
}

std::optional<Bounds> Group::childBounds() const {
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        // An empty group has a box of no size at its position, which would stretch the union
        // towards that point. Hidden children do count.
        const bool empty = isGroup(*child) && static_cast<const Group&>(*child).children_.empty();
        if (empty) continue;
        const Bounds box = child->boundsInParent();
        all = all ? all->joined(box) : box;
    }
    return all;
}

void Group::setAnchor(Anchor anchor) {
    // Without this flag pivot() ignores the anchor and the group is placed by its own origin.
    anchorChildren = true;
    Object::setAnchor(anchor);
}

Point Group::pivot() const {
    return anchorChildren ? Object::pivot() : Point{};
}

Ref<Object> Group::child(std::size_t index) const {
    return index < children_.size() ? refTo(*children_[index]) : Ref<Object>();
}

// A snapshot, so the caller may move or destroy children while walking it.
std::vector<Ref<Object>> Group::children() const {
    std::vector<Ref<Object>> handles;
    handles.reserve(children_.size());
    for (const auto& child : children_) handles.push_back(refTo(*child));
    return handles;
}

void Group::adopt(Object& child, std::size_t index) {
    // All checks come before the release, so a refused insert leaves the tree as it was.
    if (!*alive_) throw Error("insert into a destroyed group");
    if (!child.parent_) throw Error("the stage cannot be inserted into a group");
    // A group inside itself would be cut off from the stage, and walks up the parents would never
    // end.
    for (const Object* above = this; above; above = above->parent_)
        if (above == &child) throw Error("a group cannot be inserted into itself");

    std::unique_ptr<Object> owned = child.parent_->release(child);
    child.parent_ = this;
    // Clamped after the release, which may have shortened this same list: toFront() on one of
    // three children passes 3 and gets 2, the new end.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(owned));
}

// Searched from the back, where new objects stand.
std::unique_ptr<Object> Group::release(const Object& child) {
    // `child` must be one of this group's children; the callers reach the group through the
    // child's own parent_.
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&child](const auto& candidate) { return candidate.get() == &child; });
    std::unique_ptr<Object> owned = std::move(*found);
    // A reverse iterator's base() lies one element further on, so next() is what makes it point at
    // the found one.
    children_.erase(std::next(found).base());
    return owned;
}

} // namespace glyph
