#pragma once

#include "desktop/services/ruler.hpp"
#include "engine/input.hpp"
#include "engine/services/native_widgets.hpp"

namespace glyph::desktop {

class InputField;

/// Knows the one field that takes the keys.
class Keyboard {
public:
    const Ref<InputField>& focus() const { return focus_; }
    /// A field that cannot be edited counts as none.
    void setFocus(Ref<InputField> field);

private:
    Ref<InputField> focus_;
};

/// A text field or box made of display objects.
class InputField : public TextField {
public:
    enum class Lines { one, many };

    static Ref<InputField> make(Display& display, std::shared_ptr<Keyboard> keyboard, Size frame,
                                Lines lines);
    InputField(std::shared_ptr<Keyboard> keyboard, Size frame, Lines lines);

    void refresh() override;
    void press(const KeyEvent& key);
    void focusChanged();

protected:
    void onDestroyed() override { watch_.cancel(); }

private:
    /// A line on show: a stretch of `shown_`, in bytes.
    struct Row {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    /// All that the rows depend on.
    struct Look {
        std::string text, font;
        double size;
        bool isSecure, focused;
        std::size_t caret;
        bool operator==(const Look&) const = default;
    };

    bool focused() const;
    Ruler ruler() const;
    double room() const;
    double rowHeight() const;
    double rowMiddle(std::size_t row) const;
    std::string_view textOf(Row row) const;

    void layOutLine(std::size_t caretOffset);
    void layOutBox(std::size_t caretOffset);
    void drawRows(std::size_t caretOffset);
    void tapAt(Point local);
    void edit(std::size_t from, std::size_t to, std::string_view typed);
    void report(UserInputEvent::Phase phase);

    std::shared_ptr<Keyboard> keyboard_;
    Lines lines_;
    std::size_t caret_ = 0;  // in characters
    std::size_t scroll_ = 0; // what is out of sight before the rows: characters of a field, lines of a box
    std::string shown_;
    std::vector<Row> rows_;
    std::optional<Look> drawn_;
    Millis lastChange_{};
    Ref<Rect> plate_;
    Ref<Group> labels_;
    Ref<Rect> caretMark_;
    Timer watch_;
};

} // namespace glyph::desktop
