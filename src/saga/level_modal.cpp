#include "saga/level_modal.hpp"

#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "kit/activity.hpp"

namespace glyph::saga {

Ref<ModalFrame> openLevelModal(App& app, const std::string& title, Task onclose,
                               std::optional<double> height) {
    GameUtils::ShrinkItems(app);
    return GameUtils::InitModal(app, 250, height.value_or(app.game_config.modal_default_height),
                                {.onclose = std::move(onclose), .title = title});
}

Ref<ButtonObject> pictureButton(App& app, const std::string& name, Task onTap,
                                const std::string& restSuffix) {
    auto button = app.display.newGroup<ButtonObject>();
    button->main_image = button->insert(app.display.newImage(name + restSuffix + ".png"));
    button->active_mask = button->insert(app.display.newImage(name + "_down.png"));
    button->showPressed(false);
    buttonize(app, button, std::move(onTap));
    return button;
}

void addPoppingControl(const Ref<ModalFrame>& frame, const Ref<Object>& control, double scale) {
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
    if (label->width() > boxWidth - 6) scaleWidthTo(label, boxWidth - 6);
    box->insert(app.display.newRoundedRect(0, 0, boxWidth, height, 5, cl_manila))->setStroke(1, cl_orange);
    box->insert(label);
    return box;
}

LabelStyle boldText(const App& app, Color color, std::optional<double> maxWidth) {
    return {.color = color, .font = app.game_config.text_font, .maxWidth = maxWidth, .bold = true};
}

Task closeThen(App& app, const Ref<ModalFrame>& frame, std::optional<Millis> delay, Task action) {
    return [&app, frame, delay, action = std::move(action)] {
        if (!GameUtils::IsModalOpen(app, frame)) return;
        GameUtils::KillModal(app, frame);
        if (delay)
            app.timers.after(*delay, action);
        else
            action();
    };
}

Task whileOn(App& app, const Ref<PageGroup>& screen, Task task) {
    return [&app, screen, task = std::move(task)] {
        if (screen && screen == app.globalRegistry.current_page) task();
    };
}

Task goTo(App& app, const std::string& name, PageParams params) {
    return [&app, name, params = std::move(params)] { GamePages::ChangePage(app, name, params); };
}

} // namespace glyph::saga
