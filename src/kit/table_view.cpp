/*
 * Moves a list under the finger, lets it coast after release and brings it back when it has passed
 * an end. touchRow passes a row's touches to grab, drag and letGo; while the list is held a frame
 * step measures its speed, and after release scrollList uses that speed until it dies out or a
 * glide takes over. Only one frame step runs at a time. Whatever moves the list must also see that
 * moveCat runs, or the category headers lose their places.
 */
#include "kit/table_view.hpp"

#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"

namespace glyph {

TableView::TableView(App& app, const ListOptions& options)
    : top(options.top), bottom(options.bottom), horizontal_scroll(options.horizontal_scroll), app_(app),
      onRelease_(options.onRelease) {
    position() = top;
}

void TableView::scrollTo(double target, Millis time) {
    stop();
    if (time > 0ms) return glide({.time = time, .y = target});
    y = target;
    // A direct jump starts no frame step, so the headers are moved here.
    moveCat();
}

void TableView::addOnTop(const Ref<Object>& object, double atX, double atY) {
    const double shift = object->height();
    for (const Ref<Object>& present : children()) present->y += shift;
    // The resting places shift as well, or moveCat would put the headers back where they were.
    for (Header& header : headers) header.yInit += shift;
    insert(object)->place(atX, atY);
}

void TableView::cleanUp() {
    // The frame step holds a reference to the list, so it would otherwise keep the list alive and
    // working.
    stop();
    headers.clear();
    destroyDisplayGroup(refTo(*this));
}

bool TableView::touchRow(const Ref<RowItem>& row, const TouchEvent& event) {
    if (event.phase == Phase::began)
        grab(row, event);
    else if (held_ != row)
        return true;
    else if (event.phase == Phase::moved)
        drag(event);
    else
        letGo(event);
    return true;
}

double TableView::endLimit() const {
    // The furthest position that still shows the list's end: 1000 high on a screen of 480 with
    // bottom 50, it is -570. A list that fits gives a higher value, which can lie above top.
    return (horizontal_scroll ? gameWidth(app_) - width() : gameHeight(app_) - height()) - bottom;
}

/// A list does one thing at a time: it is held, it coasts or it glides.
void TableView::everyFrame(void (TableView::*step)()) {
    frames_.cancel();
    frames_ = app_.timers.everyFrame([list = refTo(*this), step] { ((*list).*step)(); });
}

void TableView::stop() {
    frames_.cancel();
    highlight_.cancel();
    tween_.cancel();
}

void TableView::grab(const Ref<RowItem>& row, const TouchEvent& event) {
    stop();
    held_ = row;
    app_.display.setFocus(row);
    dragStart_ = dragLast_ = along({event.x, event.y});
    lastPosition_ = position();
    velocity_ = 0;
    everyFrame(&TableView::trackVelocity);
    // The short wait keeps a quick flick from flashing the row; a drag or release cancels it.
    if (row->over)
        highlight_ = app_.timers.after(100ms, [list = refTo(*this)] { list->showHighlight(true); });
}

// Touches arrive in coordinates that turn with the stage, so an upside-down device needs nothing here.
void TableView::drag(const TouchEvent& event) {
    showHighlight(false);
    const double finger = along({event.x, event.y});
    const double moved = finger - std::exchange(dragLast_, finger);
    // Beyond an end the list follows at half the finger's pace: 20 of finger moves it 10.
    const bool beyondEnds = position() > top || position() < endLimit();
    position() += beyondEnds ? moved / 2 : moved;
    moveCat();
}

void TableView::letGo(const TouchEvent& event) {
    // This must precede the release of held_, from which it takes the row to restore.
    showHighlight(false);
    held_ = {};
    app_.display.setFocus({});
    // Started even for a tap, so that a list held beyond its end still returns and its position is
    // recorded.
    everyFrame(&TableView::scrollList);
    // A touch that the system takes away still counts as a tap when it stayed put on its row.
    const bool still = std::abs(along({event.x, event.y}) - dragStart_) < 10;
    if (!still || !isBeingTouched(event)) return;
    velocity_ = 0;
    if (onRelease_) onRelease_(event);
}

void TableView::showHighlight(bool pressed) {
    highlight_.cancel();
    if (!held_ || !held_->over) return;
    held_->over->isVisible = pressed;
    if (held_->default_image) held_->default_image->isVisible = !pressed;
}

void TableView::trackVelocity() {
    // Distance in one frame divided by the frame time; scrollList multiplies the time back in.
    velocity_ = (position() - std::exchange(lastPosition_, position())) / frameTime.count();
}

void TableView::scrollList() {
    // The pass goes on after the cancel, so the last one still checks the ends and records the
    // position.
    if (std::abs(velocity_) < 0.01) {
        velocity_ = 0;
        frames_.cancel();
    }
    velocity_ *= 0.9;
    // After a frame that moved 12, the first coasting step is 10.8; from -100 downwards that gives
    // -110.8, rounded to -111.
    position() = std::floor(position() + velocity_ * frameTime.count());
    moveCat();

    const double end = endLimit() - app_.globalRegistry.tableScrollOffset;
    double recorded = position();
    // With the end at -570, a list at -600 glides back to -570, and that is recorded rather than
    // the overshoot. One that fits the screen returns to top. The glide replaces this frame step,
    // so the coasting ends here.
    if (position() > top || position() < end) {
        const bool fits = position() <= top && end >= 0;
        const double rest = position() > top || fits ? top : end;
        if (!fits) recorded = rest;
        glide(horizontal_scroll ? Tween{.time = 400ms, .x = rest} : Tween{.time = 400ms, .y = rest});
    }
    app_.globalRegistry.last_table_position = recorded;
}

void TableView::glide(Tween tween) {
    tween.easing = Easing::outQuad;
    tween.onComplete = [list = refTo(*this)] {
        // Ends the frame step that came with the glide; the headers are then set once more for the
        // final position.
        list->stop();
        list->moveCat();
    };
    tween_ = app_.animations.to(refTo(*this), std::move(tween));
    everyFrame(&TableView::moveCat);
}

void TableView::moveCat() {
    double* previous = nullptr;
    for (const Header& header : headers) {
        double& at = horizontal_scroll ? header.group->x : header.group->y;
        // Pins a header at the top once its resting place has scrolled past. With top 0, headers
        // 24 high resting at 0 and 120, and position -110, the first is pinned at 110, then pushed
        // back to 96 by the second. This relies on headers being stored in list order.
        at = std::max(along({header.xInit, header.yInit}), top - position());
        if (previous) *previous = std::min(*previous, at - header.group->height());
        previous = &at;
    }
}

} // namespace glyph
