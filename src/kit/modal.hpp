#pragma once

#include "frame/app.hpp"

// Modals stand on one another. `globalRegistry.modal` is the topmost, and `modal_mode` is true while any
// is open; only the functions here write the two.

namespace glyph {

/// The panel of a dialog. It hangs from its top centre, so a new height moves only its lower edge.
class ModalPanel : public Group {
public:
    virtual void resize(double height) = 0;
    /// Sweeps the accent colour over the panel, where it has one.
    virtual void activate() {}

    void setHeight(double value) override { resize(value); }
};

/// A dialog. It lies on the stage at the origin, so its children are placed in screen coordinates.
class ModalFrame : public Group {
public:
    Ref<Rect> overlay;
    Ref<ModalPanel> modal_bg;
    Ref<Text> title;
    /// Empty when the frame is not closable.
    Ref<Image> close_cross;

    /// Popped in one after another once the frame has slid in; the caller starts them at scale 0.01.
    /// One that does not rest at scale 1 carries a RestingScale.
    std::vector<Ref<Object>> to_reveal;
    /// Fades in and out with the frame; the first child when it is empty.
    Ref<Object> tint;
    /// A child that rises to the bottom edge of the screen as the frame slides in.
    Ref<Object> bottom_item;

    /// The panel's edges among the frame's children.
    Bounds panelBounds() const { return modal_bg->boundsInParent(); }
};

struct ModalFrameOptions {
    bool close = true;
    /// Runs before a close by the cross or by the overlay.
    Task onclose;
    std::string title;
    /// The overlay starts at opacity 0.
    bool clear_bg = false;
};

struct OverlayOptions {
    bool light = false;
    Task onclose;
};

namespace GameUtils {

/// Builds a frame in its resting place and registers it. The open form is stashed while it covers it.
Ref<ModalFrame> InitModal(App& app, double width, double height, const ModalFrameOptions& options = {});
Ref<ModalPanel> GetModalBg(App& app, double width, double height);
/// A dim that swallows all input. A tap on it closes the modal, unless `lock_close` is set.
Ref<Rect> GetOverlayBg(App& app, const OverlayOptions& options = {});
/// Lengthens the panel until it reaches `y`, and raises a resting frame that would leave the screen.
void ExtendModalTo(App& app, const Ref<ModalFrame>& frame, double y);

/// Stashes the open form and clears `lock_close`; both come back when the modal registered next closes.
void PrepareForModal(App& app);
/// Hides the open modal whole until the modal registered next closes, for one that stands on the same
/// place and would otherwise show its texts and its close cross through.
void HideCoveredModal(App& app);
/// Makes any group the open modal, over those that are open already. Harmless when it is that already.
void RegisterModal(App& app, const Ref<Group>& modal);
/// Whether any modal is open, or that one is: registered, and not yet on its way out.
bool IsModalOpen(App& app);
bool IsModalOpen(App& app, const Ref<Group>& modal);

/// Slides the registered modal in, or out and then runs `done`. False when there is none.
bool ModalActivate(App& app, bool closing = false, Task done = {});
/// Makes the registered modal's `to_reveal` opaque and pops them in again. False when there is none.
bool ModalControlsReveal(App& app);

/// On the next frame, closes the modal that is registered then: it slides out for 270 ms, and the one
/// beneath is the registered one again. Several calls in one turn are one close.
void KillModal(App& app);
/// The same for one modal, even when another covers it; nothing happens when it is closed already.
void KillModal(App& app, const Ref<Group>& modal);
/// For a screen change. Takes effect at once, so what the next screen opens stays open.
void KillAllModals(App& app);

/// Hides the open form's widgets and moves it to `subForm`.
void HideForm(App& app);
/// Makes the stashed form the open one again; without a stash there is then no form.
void ShowForm(App& app);

/// A web page over a dim. It is not a registered modal, and outlasts a screen change.
void WebviewModal(App& app, const std::string& url);

} // namespace GameUtils

namespace kit {

/// The kit's own GetModalBg: three pictures, of one width whatever is asked for.
Ref<ModalPanel> imagePanel(App& app, double width, double height);
/// Slides any modal out, then runs `done`, even when the modal is destroyed on the way.
void slideOut(App& app, const Ref<Group>& modal, Task done);

} // namespace kit
} // namespace glyph
