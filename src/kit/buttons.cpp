/*
 * Builds push buttons and recolours them, taking the colours of each role from one table.
 * GetButton hands the work to the definition held in `app.ops`. imageButton is such a definition:
 * it stacks face, label, gloss and a dark mask, records the ButtonParts and ends in finishButton.
 * UpdateButton later works on those recorded parts, so a new definition has to fill them too.
 */
#include "kit/buttons.hpp"

#include "frame/display_utils.hpp"
#include "frame/operations.hpp"
#include "frame/text.hpp"

namespace glyph {
namespace {

struct RoleColors {
    Color text, fill, stroke;
};

// A colour of the caller's own becomes the fill; the text is then cl_buttontext and the stroke
// cl_buttonbg, which is the standard fill. The standard role leaves the switch and takes the row
// at the end.
RoleColors colorsOf(const ButtonLook& look) {
    if (const Color* own = std::get_if<Color>(&look)) return {cl_buttontext, *own, cl_buttonbg};
    switch (std::get<ButtonColor>(look)) {
    case ButtonColor::inactive: return {cl_inactivebuttontext, cl_inactivebuttonbg, cl_inactivebuttonstroke};
    case ButtonColor::bad:
    case ButtonColor::important: return {cl_badbuttontext, cl_badbuttonbg, cl_badbuttonstroke};
    case ButtonColor::good: return {cl_goodbuttontext, cl_goodbuttonbg, cl_goodbuttonstroke};
    case ButtonColor::cool: return {cl_coolbuttontext, cl_coolbuttonbg, cl_coolbuttonstroke};
    case ButtonColor::clear: return {cl_white, cl_clearbutton, cl_clearbutton};
    case ButtonColor::lightshade: return {cl_lightbuttontext, cl_shadedbutton, cl_clearbutton};
    case ButtonColor::standard: break;
    }
    return {cl_buttontext, cl_buttonbg, cl_buttonstroke};
}

// The middle piece is stretched before `left` moves on, so the right piece starts at its new end.
// A width of 100 gives a middle of 91, which leaves 9 for the two ends.
Ref<Group> gloss(App& app, double width, Color tint, double opacity) {
    auto strip = app.display.newGroup();
    double left = 0;
    for (const std::string piece : {"left", "middle", "right"}) {
        auto image = strip->insert(app.display.newImage("images/buttons/button_" + piece + ".png"));
        if (piece == "middle") image->setWidth(width - 9);
        image->place(Anchor::TopLeft, left, 0);
        image->fill = tint;
        image->alpha = opacity;
        left += image->width();
    }
    return strip;
}

} // namespace

Ref<ButtonObject> kit::imageButton(App& app, const std::string& label, double width, double,
                                   const ButtonOptions& options) {
    constexpr double height = 28;
    const RoleColors colors = colorsOf(options.color);
    auto button = app.display.newGroup<ButtonObject>();
    auto face = button->insert(app.display.newRoundedRect(0, 0, width, height, 3, colors.fill));
    face->place(Anchor::TopLeft, 3, 2);
    // Centred on the face, which is itself shifted by 3 and 2: at a width of 100 the label sits at
    // x = 3 + 50 and y = 2 + 14, before the configured offsets.
    auto text = button->insert(centerText(
        app, label, 3 + width / 2 + app.overall_config.buttontext_x_offset,
        2 + height / 2 + app.overall_config.buttontext_offset, options.fontsize,
        {.color = colors.text, .font = app.game_config.title_font, .maxWidth = width - 9, .embossed = true}));
    button->insert(gloss(app, width, cl_white, options.light ? 0.45 : 1));
    // Inserted last, so it lies over face, label and gloss alike, and stored before finishButton
    // puts the button in its unpressed state.
    button->active_mask = button->insert(gloss(app, width, cl_black, options.light ? 0.45 : 0.6));
    button->attached<ButtonParts>() = {face, text, true};
    finishButton(app, button, options);
    return button;
}

void kit::finishButton(App& app, const Ref<ButtonObject>& button, const ButtonOptions& options) {
    button->showPressed(false);
    // Stored even when `buttonize` is false, so a caller that handles the touches itself finds the
    // task here.
    button->tap = options.onTap;
    button->anchorChildren = true;
    button->attached<InputMarks>()._is_tapable = true;
    if (options.buttonize) buttonize(app, button);
}

namespace GameUtils {

Ref<ButtonObject> GetButton(App& app, const std::string& label, double width, double height,
                            const ButtonOptions& options) {
    return app.ops->GetButton(app, label, width, height, options);
}

Color GetButtonTextColor(const ButtonLook& role) {
    return colorsOf(role).text;
}

Color GetButtonFillColor(const ButtonLook& role) {
    return colorsOf(role).fill;
}

Color GetButtonStrokeColor(const ButtonLook& role) {
    return colorsOf(role).stroke;
}

void UpdateButton(const Ref<ButtonObject>& button, const std::string& label, const ButtonLook& role) {
    // Face and label are used unchecked, so the button must have had its ButtonParts filled.
    const ButtonParts& parts = button->attached<ButtonParts>();
    const RoleColors colors = colorsOf(role);
    // A face without gloss is made opaque and gets the role's stroke; a glossy one keeps the alpha
    // of its fill and has no outline to recolour.
    parts.face->fill = parts._shiny_mode ? colors.fill : colors.fill.opaque();
    if (!parts._shiny_mode) parts.face->stroke = colors.stroke;
    parts.label->text = label;
    parts.label->fill = colors.text;
}

Ref<Group> GetReloadButton(App& app, Task onTap) {
    auto button = app.display.newGroup();
    button->insert(app.display.newRect(0, 0, 30, 30, cl_black.withAlpha(0.75)));
    // In the square's middle: at (15, 15) the icon would sit on the square's corner, mostly outside it.
    button->insert(scaleWidthTo(app.display.newImage("images/reload_icon.png"), 15));
    makeTapable(button, std::move(onTap));
    return button;
}

} // namespace GameUtils
} // namespace glyph
