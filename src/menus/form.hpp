#pragma once

#include "frame/text_input.hpp"
#include "kit/buttons.hpp"
#include "kit/modal.hpp"

namespace glyph {

/// Builds a modal form: opens its frame, and starts the form registry anew for its widgets.
class Form {
public:
    Form(App& app, double width, double height, const std::string& title);

    const Ref<ModalFrame> frame;

    double titleY() const { return frame->title->y; }
    /// The first value in portrait, the second in landscape.
    double oriented(double portrait, double landscape) const;

    /// A light ground between those heights, on which the forms' dark labels can be read.
    void addWell(double top, double bottom);
    /// In the title font.
    void addLabel(const std::string& text, double x, double y, double size = 13);
    /// Small, in the system font.
    void addPlainLabel(const std::string& text, double x, double y, Color color);
    Ref<TextField> addField(const std::string& name, const std::string& text, Point at, double width,
                            const TextFieldOptions& options = {});
    /// The empty label `error`, in which the form's action reports.
    void addErrorLabel(double y, double size = 13);
    /// With its top centre in the middle of the screen at that height.
    Ref<ButtonObject> addButton(const std::string& label, double top, Task onTap, double height = 25);

    template <class T>
    Ref<T> add(const std::string& name, Ref<T> widget) {
        (*app_.globalRegistry.form)[name] = widget;
        return frame->insert(widget);
    }

    /// Finishes a form that lives in the current screen's group and goes with it.
    void finishInScreen();

private:
    App& app_;
};

/// The width of most forms.
inline double formWidth(const App& app) {
    return gameWidth(app) / 1.3;
}

namespace GameUtils {

/// The last step of every form: marks its native inputs for the way the device is held.
void ModalFinish(App& app, const Ref<Group>& modal);

} // namespace GameUtils
} // namespace glyph
