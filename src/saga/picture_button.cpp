/*
 * Makes buttons out of two stacked pictures, one at rest and one pressed. twoFaces only builds
 * them, and pictureButton derives the file names and adds the touch handling.
 */
#include "saga/picture_button.hpp"

namespace glyph::saga {

Ref<ButtonObject> twoFaces(App& app, const std::string& resting, const std::string& pressed) {
    auto button = app.display.newGroup<ButtonObject>();
    button->main_image = button->insert(app.display.newImage(resting));
    button->active_mask = button->insert(app.display.newImage(pressed));
    // Both pictures have just been inserted, so the resting look has to be set here.
    button->showPressed(false);
    return button;
}

Ref<ButtonObject> pictureButton(App& app, const std::string& name, Task onTap,
                                const std::string& restSuffix) {
    auto button = twoFaces(app, name + restSuffix + ".png", name + "_down.png");
    buttonize(app, button, std::move(onTap));
    return button;
}

} // namespace glyph::saga
