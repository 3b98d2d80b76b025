/*
 * Draws an editable text field and keeps it in step with members that the program may write at any
 * time. Keyboard holds the focus; taps move it and press turns keys into edits or caret moves.
 * Each of these goes through refresh, which also runs every frame: it compares the current look
 * with the one last drawn and, on a difference, lays out rows_ and redraws them. caret_ counts
 * characters while rows_ holds byte offsets into shown_, so positions are converted with
 * utf8::offsetOf and utf8::length.
 */
#include "desktop/services/input_field.hpp"

#include "desktop/services/style.hpp"
#include "desktop/services/utf8.hpp"

#include <cmath>
#include <utility>

namespace glyph::desktop {
namespace {

using InputPhase = UserInputEvent::Phase;

constexpr double inset = 6;
constexpr std::size_t mostCharacters = 2000; // a paste may be of any size
constexpr Millis blinkTime = 530ms;

// Being visible itself is not enough: one hidden ancestor hides the field.
bool isOnShow(const Object& object) {
    return object.isVisible && (!object.parent() || isOnShow(*object.parent()));
}

// One bullet for each character keeps caret_ valid in a secure field. A bullet takes three bytes,
// so byte offsets must come from shown_ and not from text.
std::string bullets(std::size_t count) {
    std::string text;
    while (count-- > 0) text += "•";
    return text;
}

} // namespace

// A field that is not editable clears the focus instead of taking it. focus_ is changed before
// either field is told, so focused() already gives the new answer in both, and the old field
// reports its end before the new one its beginning.
void Keyboard::setFocus(Ref<InputField> field) {
    if (field && !field->isEditable) field = {};
    if (field == focus_) return;
    if (const auto before = std::exchange(focus_, field)) before->focusChanged();
    if (field) field->focusChanged();
}

InputField::InputField(std::shared_ptr<Keyboard> keyboard, Size frame, Lines lines)
    : TextField(frame), keyboard_(std::move(keyboard)), lines_(lines) {}

Ref<InputField> InputField::make(Display& display, std::shared_ptr<Keyboard> keyboard, Size frame,
                                 Lines lines) {
    auto field = display.make<InputField>(std::move(keyboard), frame, lines);
    field->plate_ = field->insert(display.newRoundedRect(0, 0, frame.width, frame.height, 5, style::paper));
    field->labels_ = field->insert(display.newGroup());
    field->caretMark_ = field->insert(display.newRect(0, 0, 1.5, 1, style::accent));
    field->swallowTouches();
    field->onTap([field](const TapEvent& tap) {
        field->tapAt(field->contentToLocal({tap.x, tap.y}));
        return true;
    });
    // The program writes the members directly, so they have to be watched.
    field->watch_ = display.timers().everyFrame([field] { field->refresh(); });
    field->refresh();
    return field;
}

bool InputField::focused() const {
    return keyboard_->focus().get() == this;
}

// A size that was calibrated for a tablet's glass would not fit the frame here.
Ruler InputField::ruler() const {
    // The least of three: a size of 30 in a field 20 high gives min(30, 14, 12), which is 12.
    return {display().graphics(), font, std::min({size, 14.0, 0.6 * height()})};
}

double InputField::room() const {
    return width() - 2 * inset;
}

double InputField::rowHeight() const {
    // The floor of 1 keeps the height above zero, as layOutBox divides by it.
    return 1.2 * std::max(ruler().size, 1.0);
}

double InputField::rowMiddle(std::size_t row) const {
    if (lines_ == Lines::one) return 0;
    // Measured from the centre of the field. With a height of 66 and rows of 16.8, row 0 has its
    // middle at -30 + 8.4 = -21.6 and row 1 at -4.8.
    return (inset - height()) / 2 + (static_cast<double>(row) + 0.5) * rowHeight();
}

std::string_view InputField::textOf(Row row) const {
    return std::string_view(shown_).substr(row.begin, row.end - row.begin);
}

void InputField::refresh() {
    // A field that was hidden or made read-only while in use gives up the focus here.
    if (focused() && (!isEditable || !isOnShow(*this))) keyboard_->setFocus({});
    // A text that differs from the drawn one was written by the program, so the old caret position
    // means nothing in it. edit clears drawn_ to stay out of this case.
    if (drawn_ && drawn_->text != text) caret_ = focused() ? utf8::length(utf8::printable(text)) : 0;

    const Millis now = display().timers().now();
    // An absent drawn_ differs from every look and so forces a redraw. The caret is part of the
    // look, so moving it also restarts the blinking.
    if (const Look look{text, font, size, isSecure, focused(), caret_}; look != drawn_) {
        drawn_ = look;
        lastChange_ = now;
        shown_ = utf8::printable(text);
        if (isSecure) shown_ = bullets(utf8::length(shown_));
        // One byte replaces one byte, so offsets stay as they are.
        if (lines_ == Lines::one) std::ranges::replace(shown_, '\n', ' ');
        const std::size_t caretOffset = utf8::offsetOf(shown_, caret_);
        lines_ == Lines::one ? layOutLine(caretOffset) : layOutBox(caretOffset);
        drawRows(caretOffset);
    }
    // Shown for 530 ms, then hidden for 530 ms: 400 ms after a change the quotient is 0.75 and the
    // caret shows, at 800 ms it is 1.51 and the caret is hidden.
    caretMark_->isVisible = focused() && std::fmod((now - lastChange_) / blinkTime, 2) < 1;
}

/// Scrolls no further than keeps the caret in sight and the field full.
void InputField::layOutLine(std::size_t caretOffset) {
    const Ruler measure = ruler();
    const std::string_view all = shown_;
    const std::size_t earliest = caretOffset - measure.fittingEnd(all.substr(0, caretOffset), room());
    const std::size_t latest = std::min(caretOffset, all.size() - measure.fittingEnd(all, room()));
    // With ten equal one-byte characters, room for four and the caret at 7, the start may lie from
    // 3 to 6, so a scroll of 5 stays. Moving the caret to 2 brings the latest start, and with it
    // the scroll, down to 2.
    const std::size_t begin = std::max(earliest, std::min(utf8::offsetOf(all, scroll_), latest));
    scroll_ = utf8::length(all.substr(0, begin));
    rows_ = {{begin, begin + measure.fittingStart(all.substr(begin), room())}};
}

void InputField::layOutBox(std::size_t caretOffset) {
    const Ruler measure = ruler();
    const auto inSight = static_cast<std::size_t>(std::max(1.0, (height() - inset) / rowHeight()));
    std::vector<Row> all;
    std::size_t caretRow = 0;
    // The <= gives an empty text, or one that ends in a line break, a last empty row for the
    // caret. Rows are laid out only a little past the caret, so a long text below the view is not
    // measured.
    for (std::size_t begin = 0; begin <= shown_.size() && all.size() <= caretRow + inSight;) {
        const std::size_t stop = std::min(shown_.find('\n', begin), shown_.size());
        const std::size_t end = begin + measure.lineLength(textOf({begin, stop}), room());
        // The last row that begins at or before the caret wins, so at a wrap the caret belongs to
        // the start of the next row.
        if (begin <= caretOffset) caretRow = all.size();
        all.push_back({begin, end});
        // A row that reached its line break skips it; a wrapped one goes on exactly where it
        // stopped.
        begin = end == stop ? end + 1 : end;
    }
    const auto topFor = [inSight](std::size_t count) { return count - std::min(count, inSight); };
    // With 3 rows in sight, the caret in row 5 and enough rows below, the top row is held between
    // 3 and 5. The lower bound cannot pass the upper, as clamp requires, because inSight is at
    // least 1 and the caret's row is in the list.
    scroll_ = std::clamp(scroll_, topFor(caretRow + 1), std::min(caretRow, topFor(all.size())));
    rows_.clear();
    for (std::size_t i = scroll_; i < all.size() && rows_.size() < inSight; ++i) rows_.push_back(all[i]);
}

void InputField::drawRows(std::size_t caretOffset) {
    const Ruler measure = ruler();
    const double left = -room() / 2;
    plate_->setStroke(focused() ? 1.5 : 1, focused() ? style::accent : style::outline);
    caretMark_->setHeight(rowHeight());
    for (const Ref<Object>& label : labels_->children()) label->removeSelf();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row row = rows_[i];
        // Each row up to the caret's places the mark and the last one stands, which agrees with
        // layOutBox. An empty row makes no label but can hold the caret, so it is skipped only
        // after this.
        if (row.begin <= caretOffset) {
            const double before = measure.width(textOf({row.begin, std::min(caretOffset, row.end)}));
            caretMark_->place(left + std::min(before, room()), rowMiddle(i));
        }
        if (row.begin == row.end) continue;
        auto label = display().newText(std::string(textOf(row)), 0, 0, {.font = font, .size = measure.size});
        label->fill = style::ink;
        labels_->insert(label)->place(Anchor::CenterLeft, left, rowMiddle(i));
    }
}

void InputField::tapAt(Point local) {
    if (!isEditable) return;
    // The program may have changed the text since the last frame, and the tap has to be measured
    // against current rows.
    refresh();
    std::size_t index = 0;
    while (index + 1 < rows_.size() && local.y > rowMiddle(index) + rowHeight() / 2) ++index;
    const Row row = rows_[index];
    const std::size_t offset = row.begin + ruler().offsetAt(textOf(row), local.x + room() / 2);
    const std::size_t tapped = utf8::length(textOf({0, offset}));

    // Taking the focus sends the caret to the end and may scroll there. The saved scroll and the
    // tapped position are put back afterwards, so that the text does not jump away from the
    // finger.
    const std::size_t scroll = scroll_;
    keyboard_->setFocus(refTo(*this));
    scroll_ = scroll;
    caret_ = tapped;
    refresh();
}

void InputField::focusChanged() {
    // Losing the focus moves the caret to 0, which also scrolls the text back to its beginning.
    caret_ = focused() ? utf8::length(utf8::printable(text)) : 0;
    report(focused() ? InputPhase::began : InputPhase::ended);
    refresh();
}

void InputField::press(const KeyEvent& key) {
    // This can take the focus away, so it has to come before the check.
    refresh();
    if (!focused()) return;
    const std::size_t length = utf8::length(shown_);
    // Subtracting at most caret_ itself keeps the unsigned value from wrapping at 0. Backspace
    // there gives edit an empty range, which it ignores.
    const std::size_t previous = caret_ - std::min<std::size_t>(caret_, 1);
    const std::size_t next = std::min(caret_ + 1, length);
    switch (key.key) {
    case KeyEvent::Key::text: edit(caret_, caret_, key.text); break;
    case KeyEvent::Key::backspace: edit(previous, caret_, ""); break;
    case KeyEvent::Key::forwardDelete: edit(caret_, next, ""); break;
    case KeyEvent::Key::left: caret_ = previous; break;
    case KeyEvent::Key::right: caret_ = next; break;
    case KeyEvent::Key::home: caret_ = 0; break;
    case KeyEvent::Key::end: caret_ = length; break;
    case KeyEvent::Key::enter:
        // In a single line, enter leaves the text alone and only reports.
        lines_ == Lines::one ? report(InputPhase::submitted) : edit(caret_, caret_, "\n");
        break;
    }
    refresh();
}

/// Replaces the characters from `from` up to `to`.
void InputField::edit(std::size_t from, std::size_t to, std::string_view typed) {
    std::string whole = utf8::printable(text);
    std::string added = utf8::printable(typed);
    if (lines_ == Lines::one) std::erase(added, '\n');
    // With 1990 characters present, a paste of 50 is cut to 10. The inner min stops the
    // subtraction from wrapping when the program has set a longer text than the limit.
    added.resize(utf8::offsetOf(added, mostCharacters - std::min(mostCharacters, utf8::length(whole))));
    // Nothing to remove and nothing to add: no editing event is sent.
    if (from == to && added.empty()) return;

    const std::size_t begin = utf8::offsetOf(whole, from);
    text = whole.replace(begin, utf8::offsetOf(whole, to) - begin, added);
    caret_ = from + utf8::length(added);
    drawn_.reset(); // or the change would be taken for the program's, which moves the caret
    report(InputPhase::editing);
}

void InputField::report(InputPhase phase) {
    // Listeners run from the timer, after the edit or focus change is finished, and may change the
    // field freely. It can be gone by then, hence the check.
    display().timers().after(0ms, [field = refTo(*this), phase] {
        if (field) field->dispatchEvent(UserInputEvent{phase, field});
    });
}

} // namespace glyph::desktop
