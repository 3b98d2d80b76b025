/*
 * Supplies the shared parts of the level modals: the frame, the controls and boxes in it, and tap
 * handlers that close it. Callers open a frame, add their items, then call ModalActivate. Items
 * join to_reveal through addPoppingControl or addBouncingBox, in the order of those calls.
 */
#include "saga/level_modal.hpp"

#include "frame/display_utils.hpp"
#include "frame/fit_width.hpp"
#include "frame/format.hpp"
#include "kit/activity.hpp"
#include "saga/picture_button.hpp"

namespace glyph::saga {

Ref<ModalFrame> openLevelModal(App& app, const std::string& title, Task onclose,
                               std::optional<double> height) {
    constexpr double bottomMargin = 8;
    GameUtils::ShrinkItems(app);
    auto frame = GameUtils::InitModal(app, 250, height.value_or(app.game_config.modal_default_height),
                                      {.onclose = std::move(onclose), .title = title});
    // The space from the panel's top to 8 above the screen's bottom. With a screen 480 high and a
    // top at 60 that is 412, so a panel of 450 is cut to 412.
    const double room = gameHeight(app) - bottomMargin - frame->panelBounds().yMin;
    if (frame->panelBounds().height() > room) frame->modal_bg->resize(room);
    return frame;
}

void addPoppingControl(const Ref<ModalFrame>& frame, const Ref<Object>& control, double scale) {
    // Keeps the final scale, which the tiny starting scale set next would otherwise lose.
    control->attached<RestingScale>() = {scale, scale};
    control->setScale(0.01);
    control->rotation = 30;
    frame->to_reveal.push_back(frame->insert(control));
}

void addBouncingBox(const Ref<ModalFrame>& frame, const Ref<Group>& box) {
    frame->to_reveal.push_back(frame->insert(box));
}

Ref<Group> textBox(App& app, const std::string& text, double height, std::optional<double> width) {
    auto box = app.display.newGroup();
    const auto label = centerText(app, text, 0, 0, 13, boldText(app, cl_black));
    const double boxWidth = width.value_or(label->width() + 30);
    // Only a given width can squeeze the text: a width of 100 leaves it 94, while the default
    // gives it 24 to spare.
    fitWidth(*label, boxWidth - 6);
    box->insert(app.display.newRoundedRect(0, 0, boxWidth, height, 5, cl_manila))->setStroke(1, cl_orange);
    box->insert(label);
    return box;
}

LabelStyle boldText(const App& app, Color color, std::optional<double> maxWidth) {
    return {.color = color, .font = app.game_config.text_font, .maxWidth = maxWidth, .bold = true};
}

Task closeThen(App& app, const Ref<ModalFrame>& frame, std::optional<Millis> delay, Task action) {
    return [&app, frame, delay, action = std::move(action)] {
        // The frame may already be closing from an earlier tap; without this check the action
        // would run twice.
        if (!GameUtils::IsModalOpen(app, frame)) return;
        GameUtils::KillModal(app, frame);
        if (delay)
            app.timers.after(*delay, action);
        else
            action();
    };
}

void addDialogButton(App& app, const Ref<ModalFrame>& frame, const DialogButton& look, Task action) {
    // No delay is passed, so a handler that wants one, such as the exit in showExitDialog, sets
    // its own timer.
    const auto button =
        pictureButton(app, look.picture, closeThen(app, frame, std::nullopt, std::move(action)));
    button->place(look.anchor, centerX(app) + look.x, look.y);
    addPoppingControl(frame, button);
}

void addScoreBox(App& app, const Ref<ModalFrame>& frame, std::optional<double> score) {
    if (!score) return;
    const auto box = textBox(app, "Score: " + number_format(*score), 20, 100);
    box->place(centerX(app), 255);
    addBouncingBox(frame, box);
}

} // namespace glyph::saga
