/*
 * Turns the parts of a form into widgets on one modal frame. Each adder inserts into `frame`, so
 * what is added first lies beneath what follows; fields and the error label also go through `add`,
 * which files them by name in the form registry. The constructor therefore has to start that
 * registry before either of them is added.
 */
#include "menus/form.hpp"

#include "frame/text.hpp"

namespace glyph {

Form::Form(App& app, double width, double height, const std::string& title)
    : frame(GameUtils::InitModal(app, width, height, {.title = title})), app_(app) {
    // Drops whatever names an earlier form had registered.
    app.globalRegistry.form.emplace();
}

double Form::oriented(double portrait, double landscape) const {
    return app_.game_config.landscape_mode ? landscape : portrait;
}

void Form::addWell(double top, double bottom) {
    const double width = frame->panelBounds().width() - 8;
    frame->insert(app_.display.newRoundedRect(centerX(app_), (top + bottom) / 2, width, bottom - top, 4,
                                              cl_light_grey));
}

void Form::addLabel(const std::string& text, double x, double y, double size) {
    frame->insert(
        leftText(app_, text, x, y, size, {.color = cl_modalitemtext, .font = app_.game_config.title_font}));
}

void Form::addPlainLabel(const std::string& text, double x, double y, Color color) {
    frame->insert(leftText(app_, text, x, y, 11, {.color = color}));
}

Ref<TextField> Form::addField(const std::string& name, const std::string& text, Point at, double width,
                              const TextFieldOptions& options) {
    // The landscape measures are those of a wider screen.
    if (options.align == FieldAlign::left) width = std::min(width, frame->panelBounds().xMax - 8 - at.x);
    // With the panel's right edge at 270, a left-aligned field at x 140 gets at most 122 by now.
    return add(name, textField(app_, text, at.x, at.y, width, options));
}

void Form::addErrorLabel(double y, double size) {
    add("error", centerText(app_, "", centerX(app_), y, size, {.color = cl_badthings}));
}

Ref<ButtonObject> Form::addButton(const std::string& label, double top, Task onTap, double height) {
    auto button = GameUtils::GetButton(app_, label, 70, height,
                                       {.color = ButtonColor::important, .onTap = std::move(onTap)});
    frame->insert(button)->place(Anchor::TopCenter, centerX(app_), top);
    // Grows the modal to leave 10 below the button, so callers need not count the button into the
    // height they ask for.
    GameUtils::ExtendModalTo(app_, frame, top + height + 10);
    return button;
}

void Form::finishInScreen() {
    // Without a current screen, the frame stays where the constructor put it.
    if (const auto& page = app_.globalRegistry.current_page) page->insert(frame);
    GameUtils::ModalFinish(app_, frame);
}

void GameUtils::ModalFinish(App& app, const Ref<Group>& modal) {
    reOrient(app, modal);
}

} // namespace glyph
