/*
 * Builds the parts of a dialog and puts them together. InitModal stashes the open form, stacks
 * overlay, panel, title and cross in a frame, and registers it; callers then add their content and
 * may call ExtendModalTo. Cross and overlay both close through closeAfter. WebviewModal stands
 * apart, with its own group in the registry.
 */
#include "engine/services/web_views.hpp"
#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/errors.hpp"
#include "frame/operations.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "kit/modal.hpp"

namespace glyph {
namespace {

class ImagePanel : public ModalPanel {
public:
    Ref<Image> middle, bottom;

    // Only the middle picture stretches. Its `y` is its top edge, because imagePanel places the
    // pieces by their top left corner, so the bottom picture lands right at its end.
    void resize(double height) override {
        middle->setHeight(height);
        bottom->y = middle->y + height;
    }
};

/// A handler that fails must not leave the player behind a modal that cannot be closed.
void closeAfter(App& app, const Task& onclose) {
    if (onclose) fxpcall(app, onclose);
    GameUtils::KillModal(app);
}

Ref<Image> frameCross(App& app, double panelTop, const Task& onclose) {
    auto cross = closeButton(app, app.overall_config.close_button_size);
    cross->place(gameWidth(app) - 60, panelTop + cross->contentHeight() / 2 + 7);
    makeTapable(cross, [&app, onclose] {
        playTapSound(app);
        closeAfter(app, onclose);
    });
    return cross;
}

} // namespace

Ref<ModalPanel> kit::imagePanel(App& app, double, double height) {
    auto panel = app.display.newGroup<ImagePanel>();
    const auto piece = [&](const std::string& name) {
        // Read before the insert, while the panel's height is still that of the pieces above.
        const double top = panel->height();
        auto image = panel->insert(app.display.newImage("images/menu_pages/menu_popup_" + name + ".png"));
        image->place(Anchor::TopLeft, 0, top);
        return image;
    };
    piece("top");
    panel->middle = piece("mid");
    panel->bottom = piece("bot");
    panel->resize(height);
    return scaleWidthTo(panel, gameWidth(app) - 70);
}

namespace GameUtils {

Ref<ModalPanel> GetModalBg(App& app, double width, double height) {
    auto panel = app.ops->GetModalBg(app, width, height);
    // Set here for whichever definition built the panel: InitModal places it by its top edge, and
    // ExtendModalTo counts on that edge staying put.
    panel->setAnchor(Anchor::TopCenter);
    return panel;
}

Ref<Rect> GetOverlayBg(App& app, const OverlayOptions& options) {
    // Twice the screen's height, so that it still covers the screen while its modal slides.
    auto overlay = app.display.newRect(0, 0, gameWidth(app), 2 * gameHeight(app),
                                       cl_black.withAlpha(options.light ? 0.6 : 0.8));
    overlay->setAnchor(Anchor::TopLeft);
    overlay->swallowInput();
    // `onclose` is copied because `options` may be gone when the timer fires. The overlay may be
    // gone as well, hence the check.
    app.timers.after(1ms, [&app, overlay, onclose = options.onclose] {
        if (!overlay) return;
        makeTapable(overlay, [&app, onclose] {
            // Read at the tap, so a dialog can lock or unlock itself while it is open. The cross
            // does not ask for the lock.
            if (!app.globalRegistry.lock_close) closeAfter(app, onclose);
        });
    });
    return overlay;
}

Ref<ModalFrame> InitModal(App& app, double width, double height, const ModalFrameOptions& options) {
    // Must precede RegisterModal, which copies the form stashed here into the new modal's layer.
    PrepareForModal(app);
    const double top = app.game_config.landscape_mode ? 40 : 100;
    auto frame = app.display.newGroup<ModalFrame>();

    // First child, so it lies beneath the rest, and it is what fades with the frame while `tint`
    // is empty.
    frame->overlay = frame->insert(GetOverlayBg(app, {.onclose = options.onclose}));
    if (options.clear_bg) frame->overlay->alpha = 0;

    frame->modal_bg = frame->insert(GetModalBg(app, width, height));
    frame->modal_bg->place(centerX(app), top);
    // Keeps a tap on the panel from reaching the overlay, which would close the dialog.
    frame->modal_bg->swallowInput();

    frame->title = frame->insert(
        centerText(app, options.title, centerX(app), top + 28 + app.overall_config.modal_title_offset, 18,
                   {.color = cl_modaltitle, .font = app.game_config.title_font, .maxWidth = 180}));
    if (options.close) frame->close_cross = frame->insert(frameCross(app, top, options.onclose));
    RegisterModal(app, frame);
    return frame;
}

void ExtendModalTo(App& app, const Ref<ModalFrame>& frame, double y) {
    constexpr double margin = 10;
    const Bounds panel = frame->panelBounds();
    if (y > panel.yMax) frame->modal_bg->resize(y - panel.yMin);
    const double overhang = frame->panelBounds().yMax + margin - gameHeight(app);
    // On a screen 480 high, a panel from 100 to 500 overhangs by 500 + 10 - 480 = 30, so the frame
    // goes to -30. The rise is capped at 90 here, which keeps the panel's top 10 below the
    // screen's edge. It is assigned, not added, so repeated calls do not pile up.
    if (overhang > 0) frame->y = -std::min(overhang, panel.yMin - margin);
}

void WebviewModal(App& app, const std::string& url) {
    const std::shared_ptr<WebViews>& web = app.engine.services.web;
    Ref<Group>& group = app.globalRegistry.webview_group;
    killGroup(group);
    group = app.display.newGroup();
    group->insert(app.display.newScreenRect(cl_black.withAlpha(0.8)));
    group->insert(app.display.newImage("images/core/ex.png"))->place(gameWidth(app) - 20, 20);
    group->swallowTouches();
    makeTapable(group, [&app] {
        if (const auto& views = app.engine.services.web) views->cancelWebPopup();
        // The slot is emptied along with the group, so the next call starts without an old page.
        killGroup(std::exchange(app.globalRegistry.webview_group, {}));
    });
    // Leaves the top 40 free for the cross at y = 20. Without a web service the dim still appears
    // and a tap removes it.
    if (web) web->showWebPopup(4, 40, gameWidth(app) - 10, gameHeight(app) - 90, url);
}

} // namespace GameUtils
} // namespace glyph
