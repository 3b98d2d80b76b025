/*
 * Draws the game's own buttons, modal panels and busy spinner. installKitHooks assigns them to
 * app.ops, so their signatures must fit those slots. A button's tones are resolved first, then two
 * faces are built from them, one normal and one for the pressed state. A panel starts with its
 * accent hidden, and activating it sweeps the accent in. The spinner's overlay is remembered in
 * the global registry unless the caller asks otherwise.
 */
#include "game/kit_hooks.hpp"

#include "frame/display_utils.hpp"
#include "frame/log.hpp"
#include "frame/operations.hpp"
#include "frame/text.hpp"
#include "kit/activity.hpp"
#include "kit/buttons.hpp"
#include "kit/modal.hpp"
#include "saga/shrink_items.hpp"

namespace glyph::game {
namespace {

struct Tones {
    Color body, label;
};

// Looks named here are matched first; the rest fall back to the colours from GameUtils.
Tones tonesOf(const ButtonLook& look) {
    if (look == ButtonLook(ButtonColor::important)) return {cl_coolbuttonbg, cl_coolbuttontext};
    // A clear button is shaded from its dark body too: its pale label would be half lost on a white lower
    // band, and wholly on a white pressed face.
    if (look == ButtonLook(ButtonColor::clear)) return {cl_clearbutton.opaque(), cl_coolbuttontext};
    if (look == ButtonLook(ButtonColor::lightshade))
        return {cl_darkinactivebuttonbg, cl_darkinactivebuttontext};
    // An inactive button is shaded like the others: a white lower band would hide its grey label.
    return {GameUtils::GetButtonFillColor(look).opaque(), GameUtils::GetButtonTextColor(look)};
}

// The origin is the middle of the left edge. At a height of 40 the body spans -20 to 20, and the
// band, 20 high and centred on 10, covers the lower half. The body goes in first because
// twoToneButton takes child 0 as the button's shape.
Ref<Group> twoToneFace(App& app, double width, double height, Color body, Color band) {
    auto face = app.display.newGroup();
    face->insert(app.display.newRect(width / 2, 0, width, height, body));
    face->insert(app.display.newRect(width / 2, height / 4, width, height / 2, band));
    return face;
}

Ref<ButtonObject> twoToneButton(App& app, const std::string& label, double width, double height,
                                const ButtonOptions& options) {
    const Tones tones = tonesOf(options.color);
    const auto shade = [&tones](double factor) { return tones.body.times(factor); };
    auto button = app.display.newGroup<ButtonObject>();
    auto face = button->insert(twoToneFace(app, width, height, tones.body, shade(0.85)));
    // The pressed face lies over the normal one and under the label. Its band takes both factors,
    // 1.15 * 0.85 = 0.9775, and so comes out close to the plain body tone.
    button->active_mask = button->insert(twoToneFace(app, width, height, shade(1.15), shade(1.15 * 0.85)));
    // A height of 40 gives size 20; at 25 or less the caller's font size is used.
    const double size = height > 25 ? std::floor(height / 2) : options.fontsize;
    auto text = button->insert(
        centerText(app, label, width / 2, 2, size,
                   {.color = tones.label, .font = app.game_config.title_font, .maxWidth = width}));
    button->attached<ButtonParts>() = {face->child(0).as<Shape>(), text};
    kit::finishButton(app, button, options);
    return button;
}

class FlatPanel : public ModalPanel {
public:
    // The panel keeps a reference, so the animations must outlive it.
    explicit FlatPanel(Animations& animations) : animations_(animations) {}

    Ref<Rect> body, accent;

    void resize(double height) override { body->setHeight(height); }
    // The accent grows from a hundredth of its width to the full width, and from the left edge
    // because flatPanel anchors it top left.
    void activate() override {
        accent->alpha = 1;
        animations_.to(accent, {.time = 300ms, .xScale = 1, .easing = Easing::inQuad});
    }

private:
    Animations& animations_;
};

Ref<ModalPanel> flatPanel(App& app, double width, double height) {
    auto panel = app.display.make<FlatPanel>(app.animations);
    const auto addLayer = [&](Color color) {
        auto layer = panel->insert(app.display.newRect(0, 0, width, height, color));
        layer->setAnchor(Anchor::TopLeft);
        return layer;
    };
    panel->body = addLayer(cl_modalbg);
    panel->accent = addLayer(cl_modalbga.opaque());
    panel->accent->xScale = 0.01;
    panel->accent->alpha = 0;
    return panel;
}

// With blockBars the whole screen swallows input. Without it the clear rectangle does so between
// two strips of 45 at top and bottom: on a screen 480 high it is 390 high.
Ref<Group> busyOverlay(App& app, bool blockBars) {
    constexpr Color dim = cl_black.withAlpha(0.55);
    constexpr double barHeight = 45;
    const double x = centerX(app), y = centerY(app);
    auto overlay = app.display.newGroup();
    auto veil = overlay->insert(app.display.newScreenRect(dim));
    if (blockBars) veil->swallowInput();
    overlay->insert(app.display.newRoundedRect(x, y, 120, 120, 15, dim));
    overlay->insert(app.display.newRect(x, y, gameWidth(app), gameHeight(app) - 2 * barHeight, {0, 0, 0, 0}))
        ->swallowInput();

    auto spinner = overlay->insert(
        app.display.newSprite({"images/sprite_sheets/loading_sprite.png", 235, 235, 16, 700ms}));
    scaleWidthTo(spinner, gameWidth(app) / 4)->place(x, y);
    spinner->alpha = 0.7;
    spinner->play();
    return overlay;
}

void toggleSpinner(App& app, bool show, const IndicatorOptions& options) {
    logLine(app, "toggling activity");
    // This runs for show and hide alike, and a hide call needs nothing more.
    kit::clearForIndicator(app, show, options);
    if (!show) return;
    Registry& registry = app.globalRegistry;
    auto overlay = busyOverlay(app, options.nonTap);
    // The page wins over a group when both are given.
    const Ref<Group> home = options.toPage ? Ref<Group>(registry.current_page) : options.toGroup;
    if (home) home->insert(overlay);
    if (!options.nonGlobal) registry.activity_indicator = overlay;
}

ContentTable gameContent() {
    return {{.sprite_info = {{"starburst", {"starburst.png", 256, 256, 32, 1s, 1, "starburst"}},
                             {"confetti", {"confetti.png", 320, 320, 30, 1s, 0, "confetti"}},
                             {"wheel_flame", {"wheel_flame.png", 128, 128, 32, 1s, 1, "wheel_flame"}}}}};
}

} // namespace

void installKitHooks(App& app) {
    app.GameContent = gameContent();
    app.ops->GetButton = twoToneButton;
    app.ops->GetModalBg = flatPanel;
    app.ops->ToggleActivityIndicator = toggleSpinner;
    app.ops->ShrinkItems = saga::shrinkItems;
}

} // namespace glyph::game
