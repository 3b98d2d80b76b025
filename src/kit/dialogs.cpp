/*
 * Fills frames from InitModal with wrapped text and, for a confirmation, a button. The panel's
 * height is a first guess: once the text is measured, ExtendModalTo lengthens it where needed.
 * Neither dialog calls ModalActivate, so both stand in their resting place at once.
 */
#include "kit/dialogs.hpp"

#include "frame/word_wrap.hpp"
#include "kit/buttons.hpp"

namespace glyph::GameUtils {

void ShowConfirmationModal(App& app, const std::string& title, const std::string& text,
                           const std::string& buttonLabel, Task onConfirm,
                           const ConfirmationOptions& options) {
    // Landscape ignores `options.height`. On a screen 560 high the panel gets 280 there, and 200
    // in portrait when no height is given.
    const double height =
        app.game_config.landscape_mode ? gameHeight(app) / 2 : options.height.value_or(gameHeight(app) / 2.8);
    auto frame = InitModal(app, gameWidth(app) / 1.3, height,
                           {.close = options.close, .onclose = options.onclose, .title = title});

    auto block = frame->insert(util::wrappedText(app, text, 35, {.size = 11, .color = cl_itemdesc}));
    block->place(Anchor::TopCenter, centerX(app), frame->title->y + 30);

    auto button = frame->insert(GetButton(app, buttonLabel, 100, 45, {.onTap = std::move(onConfirm)}));
    button->place(Anchor::TopCenter, frame->modal_bg->x, block->y + block->height() + 20);
    // Measured from the button itself, since a definition of GetButton may not keep to the 45
    // asked for.
    ExtendModalTo(app, frame, button->y + button->height() + 15);
}

void ShowDescriptionModal(App& app, const std::string& title, const std::string& text) {
    auto frame = InitModal(app, gameWidth(app) / 1.2, gameHeight(app) / 2.8, {.title = title});
    const Bounds panel = frame->panelBounds();
    auto block = frame->insert(util::wrappedText(app, text, 46, {.size = 11, .color = cl_itemdesc}));
    block->place(Anchor::TopLeft, panel.xMin + 15, frame->title->y + 25);
    if (block->height() > 100) ExtendModalTo(app, frame, panel.yMin + block->height() + 80);
}

} // namespace glyph::GameUtils
