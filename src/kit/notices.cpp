/*
 * Shows a text as a modal box near the top of the screen: one that stays until its cross is tapped
 * or, when fading, a banner that slides in, waits and fades. ShowNotice and ShowError first ask
 * mayShow, which may queue the request instead. They then build the box, add title and text, let
 * settleText fit the height, and hand over to present. That order matters, because each step reads
 * the box or title left by the one before. Cross, tap and fade all end in finish.
 */
#include "kit/notices.hpp"

#include "frame/buttons.hpp"
#include "frame/errors.hpp"
#include "frame/operations.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "frame/word_wrap.hpp"
#include "kit/modal.hpp"

namespace glyph::GameUtils {
namespace {

// Screen y of a box's top edge. Text is placed by offsets from it, and settleText subtracts it to
// turn a screen y back into a box height.
constexpr double boxTop = 100;

struct PendingNotices {
    std::vector<PendingNotice> entries;
};

class Notice : public Group {
public:
    Ref<Rect> box;
    Ref<Text> title;
    Animation fade;
    // Set before onClose runs, so that a further tap or the end of the fade cannot run it again.
    bool answered = false;

    // The box is anchored at its top centre, so x is its middle: 250 wide around 160, it spans 35
    // to 285.
    double left() const { return box->x - box->width() / 2; }
    double right() const { return box->x + box->width() / 2; }
};

/// Runs `onClose` at most once, and never for a notice that something else has closed.
void finish(App& app, const Ref<Notice>& notice, const Task& onClose) {
    if (!IsModalOpen(app, notice) || std::exchange(notice->answered, true)) return;
    notice->fade.cancel();
    // The notice is still registered at this point, so another one asked for by onClose is queued,
    // unless it sets over_modal or the task closes this one first.
    if (onClose) fxpcall(app, onClose);
    KillModal(app, notice);
}

Ref<Notice> newNotice(App& app, bool dimmed, double boxedWidth, Color fill, Color stroke,
                      const NoticeOptions& options) {
    auto notice = app.display.newGroup<Notice>();
    if (dimmed) notice->insert(GetOverlayBg(app, {.light = true}));
    // A banner is 10 wider than the screen, which puts its side strokes 5 beyond either edge.
    const double width = options.fading ? gameWidth(app) + 10 : boxedWidth;
    notice->box = notice->insert(app.display.newRect(0, 0, width, options.height, fill));
    notice->box->place(Anchor::TopCenter, centerX(app), boxTop);
    notice->box->setStroke(1, stroke);
    notice->box->swallowInput();
    return notice;
}

void addCross(App& app, const Ref<Notice>& notice, double size, double inset, Task onTap) {
    auto cross = notice->insert(closeButton(app, size));
    cross->place(Anchor::TopRight, notice->right() - inset, boxTop + inset);
    makeTapable(cross, std::move(onTap));
}

/// Centres the text on `y`, unless it would then reach above `highest`, and lets the box hold it.
void settleText(const Ref<Notice>& notice, const Ref<Object>& text, double y, double highest, double spare) {
    // For an untitled ShowNotice, y is 120 and highest 110. A text 200 high is centred at 210 and
    // so starts at 110; it needs 220, and with the spare 10 a box of 120 grows to 230.
    text->y = std::max(y, highest + text->height() / 2);
    const double needed = text->height() + 20 + (notice->title ? notice->title->height() : 0);
    if (notice->box->height() < needed) notice->box->setHeight(needed + spare);
    // The second bound keeps 10 free below the text wherever it was centred; the box only ever
    // grows here.
    notice->box->setHeight(std::max(notice->box->height(), text->y + text->height() / 2 + 10 - boxTop));
}

void runBanner(App& app, const Ref<Notice>& notice, const NoticeOptions& options) {
    const Task done = [&app, notice, onClose = options.onClose] { finish(app, notice, onClose); };
    // It starts one box height above its resting place, so settleText must have fixed the height
    // by now.
    notice->y = -notice->box->height();
    app.animations.to(notice, {.time = 300ms, .y = 0});
    // The delay runs alongside the slide: with the default duration the banner is in place at
    // 300ms, starts to fade at 1400ms and closes at 1700ms.
    notice->fade =
        app.animations.to(notice, {.time = 300ms, .delay = options.duration, .alpha = 0, .onComplete = done});
    app.globalRegistry.page_transitions["modal_fade2"] = notice->fade;
    makeTapable(notice->box, done);
}

bool present(App& app, const Ref<Notice>& notice, const NoticeOptions& options) {
    // Registration comes first because finish ignores a notice that is not open.
    RegisterModal(app, notice);
    if (options.fading) runBanner(app, notice, options);
    return true;
}

/// False when there is nothing to show, or it had to be queued.
bool mayShow(App& app, PendingNotice::Operation operation, const std::optional<std::string>& text,
             const NoticeOptions& options) {
    if (!text) return false;
    if (!IsModalOpen(app)) return true;
    if (options.over_modal) {
        PrepareForModal(app);
        // The box is see-through, and it would stand over the modal's title and close cross.
        HideCoveredModal(app);
        return true;
    }
    _queueNotice(app, {.operation = operation, .message = *text, .params = options});
    return false;
}

} // namespace

bool ShowNotice(App& app, const std::optional<std::string>& text, const NoticeOptions& options) {
    if (!mayShow(app, PendingNotice::Operation::ShowNotice, text, options)) return false;
    auto notice = newNotice(app, !options.fading || options.with_overlay, gameWidth(app),
                            cl_modalbg.withAlpha(0.9), cl_modalstroke, options);
    if (!options.fading)
        addCross(app, notice, app.overall_config.close_button_size, 5,
                 [&app, notice, onClose = options.onClose] { finish(app, notice, onClose); });
    if (options.title)
        notice->title = notice->insert(
            leftText(app, *options.title, notice->left() + 30, boxTop + 25, 18, {.color = cl_noticetitle}));

    // Set 300 wide, the first line of an untitled box would run on under the close cross.
    const bool besideCross = !options.fading && !options.title;
    auto body = notice->insert(leftText(app, *text, 20, 0, 13,
                                        {.color = cl_lightgoodthings,
                                         .font = app.game_config.text_font,
                                         .width = besideCross ? 270.0 : 300.0}));
    settleText(notice, body, boxTop + (options.title ? 55 : 20), boxTop + (options.title ? 40 : 10), 10);
    return present(app, notice, options);
}

bool ShowError(App& app, const std::optional<std::string>& text, const NoticeOptions& options) {
    if (!mayShow(app, PendingNotice::Operation::ShowError, text, options)) return false;
    // Placed after mayShow, so a queued or absent error does not refresh the player record.
    if (app.user.info) app.ops->getUser(app, {}, false);

    auto notice = newNotice(app, !options.fading, 250, {0.8, 0.8, 0.8, 0.95}, cl_black, options);
    if (!options.fading)
        addCross(app, notice, 20, 7, [&app, notice, onClose = options.onClose] {
            playTapSound(app);
            finish(app, notice, onClose);
        });
    if (options.title)
        notice->title =
            notice->insert(centerText(app, *options.title, centerX(app), boxTop + 25, 15,
                                      {.color = cl_badthings_dark, .font = app.game_config.title_font}));

    auto body = notice->insert(util::wrappedText(
        app, *text, 35,
        {.size = 11, .font = app.game_config.text_font, .color = cl_badthings_dark, .align = Align::center}));
    body->x = centerX(app) - 5;
    // The block's first line is empty, so it may reach up into the title or the cross.
    settleText(notice, body, boxTop + (options.title ? 50 : 40), boxTop + (options.title ? 25 : 14), 0);
    return present(app, notice, options);
}

void _queueNotice(App& app, PendingNotice entry) {
    auto& entries = app.attached<PendingNotices>().entries;
    const auto sameId = [&entry](const PendingNotice& queued) {
        return queued.params.pending_id == entry.params.pending_id;
    };
    // Two absent ids compare equal, so without the first test only one entry lacking an id could
    // ever be queued.
    if (entry.params.pending_id && std::ranges::any_of(entries, sameId)) return;
    entries.push_back(std::move(entry));
}

// This is the live list: queueing another entry may move its elements, so references to single
// entries should not be kept.
const std::vector<PendingNotice>& pendingNotices(App& app) {
    return app.attached<PendingNotices>().entries;
}

} // namespace glyph::GameUtils
