/*
 * Finds widgets of the open form by name, reads their text and writes messages into its labels. A
 * missing form or widget yields an empty result, so callers need no check of their own.
 */
#include "account/form.hpp"

#include "engine/services/native_widgets.hpp"
#include "frame/format.hpp"
#include "frame/text.hpp"

namespace glyph {
namespace {

/// The size that the form gave a message label, to which a short message returns after a long one.
struct MessageSize {
    std::optional<double> designed;
};

/// The narrowest forms are this much narrower than the screen.
constexpr double formNarrowing = 1.3;
constexpr double smallestMessage = 8;

void fit(const App& app, Text& label) {
    std::optional<double>& designed = label.attached<MessageSize>().designed;
    if (!designed) designed = label.size;
    // Starting from the designed size keeps one shrink from adding to the last.
    label.size = *designed;
    const double room = gameWidth(app) / formNarrowing - 16;
    if (label.boxWidth > 0 || label.width() <= room) return;
    // On a screen 416 wide the room is about 304, so a label of size 20 and width 608 drops to
    // size 10.
    label.size = std::max(label.size * room / label.width(), smallestMessage);
    if (label.size > smallestMessage) return;
    // At the smallest size the text is cut in proportion: 100 bytes at twice the room keep 50,
    // plus the dots.
    const auto bytesThatFit =
        static_cast<std::size_t>(static_cast<double>(label.text.size()) * room / label.width());
    if (bytesThatFit < label.text.size()) label.text = cutTo(label.text, bytesThatFit) + "...";
}

} // namespace

Ref<Object> formWidget(const App& app, const std::string& name) {
    const auto& form = app.globalRegistry.form;
    return form && form->contains(name) ? form->at(name) : nullptr;
}

std::optional<std::string> formText(const App& app, const std::string& name) {
    const Ref<Object> widget = formWidget(app, name);
    if (const auto field = widget.as<TextField>()) return field->text;
    if (const auto label = widget.as<Text>()) return label->text;
    return std::nullopt;
}

bool showFormMessage(App& app, const std::string& text, const std::string& label) {
    const Ref<Text> shown = formWidget(app, label).as<Text>();
    if (!shown) return false;
    // The text must change first, because fit measures it.
    changeText(app, shown, text);
    fit(app, *shown);
    return true;
}

} // namespace glyph
