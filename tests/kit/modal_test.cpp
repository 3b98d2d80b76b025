/*
 * Exercises the life of modal frames: opening, stacking, closing by different routes and surviving
 * a change of screen. The helpers open a frame, register a form or close the top frame, each
 * leaving the shared registry in the state the next step builds on. Tests then advance the clock
 * by hand and look at modal, modal_mode, lock_close and form in that registry, and at whether
 * references to closed frames have become empty. The last tests cover the ready-made dialogs built
 * on these frames, and the web popup.
 */
#include "frame/display_utils.hpp"
#include "kit/activity.hpp"
#include "kit/dialogs.hpp"
#include "kit/notices.hpp"
#include "kit_test.hpp"

namespace glyph {
namespace {

using namespace GameUtils;

// Lies above the usual test panel, whose top edge is at 100, so a tap here lands on the overlay.
constexpr Point outside{160, 20};

class Modals : public test::KitTest {
protected:
    // The 50 ms wait matters: an overlay tap right after opening is ignored, so a test that tapped
    // at once would find the frame still open.
    Ref<ModalFrame> show(const std::string& title, Task onclose = {}) {
        auto frame = InitModal(app(), 250, 200, {.onclose = std::move(onclose), .title = title});
        wait(50ms);
        return frame;
    }

    Ref<Object> openForm() {
        auto field = addSquare();
        registry().form = FormRegistry{{"field", field}};
        return field;
    }

    // A closing frame slides for up to about 320 ms before it is destroyed, so 350 ms is enough
    // for the caller to find it gone.
    void close() {
        KillModal(app());
        wait(350ms);
    }
};

TEST_F(Modals, CrossAndOverlayCloseOnceButPanelAndLockDoNot) {
    int closes = 0;
    auto frame = show("Frame", [&] { ++closes; });
    EXPECT_EQ(frame->panelBounds(), (Bounds{35, 100, 285, 300}));
    gallery("kit-modal-frame");
    tap(frame->modal_bg);
    // The lock stops the overlay but not the cross, which closes this same frame below while the
    // lock is still set.
    registry().lock_close = true;
    tap(outside);
    wait(350ms);
    ASSERT_TRUE(frame);

    tap(frame->close_cross);
    wait(30ms);
    EXPECT_FALSE(registry().modal_mode);
    // The frame is still sliding out here, and this second tap must not run onclose again.
    tap(frame->close_cross);
    wait(300ms);
    EXPECT_FALSE(frame);
    EXPECT_EQ(closes, 1);

    frame = InitModal(app(), 250, 200, {.close = false, .onclose = [&] { ++closes; }});
    tap(outside); // too early: it may be the tap that opened it
    wait(50ms);
    EXPECT_EQ(closes, 1);
    tap(outside);
    wait(350ms);
    EXPECT_FALSE(frame);
}

TEST_F(Modals, EachCloseUncoversTheModalFormAndLockBeneath) {
    auto button = addSquare();
    registry().shrink_these = {button};
    auto screenField = openForm();
    ShrinkItems(app());
    auto lower = show("Lower");
    auto lowerField = openForm();
    registry().lock_close = true;
    auto middle = show("Middle");
    // The button is already shrunk by now. A second shrink must not replace its remembered scale,
    // which has to come back as 1 at the end.
    ShrinkItems(app());
    // The onclose asks for another close while this one is under way, and that request must not
    // reach the middle frame.
    auto upper = show("Upper", [this] { KillModal(app()); });

    tap(outside); // asks twice
    wait(100ms);
    close(); // and again while it slides
    EXPECT_FALSE(upper);
    EXPECT_EQ(registry().modal, middle);
    EXPECT_FALSE(lowerField->isVisible);

    close();
    EXPECT_EQ(registry().modal, lower);
    // The lock and the form were in force when the middle frame covered the lower one, so both
    // return with it, while the screen's own field and button stay hidden until the last frame
    // goes.
    EXPECT_TRUE(registry().modal_mode && registry().lock_close && lowerField->isVisible);
    EXPECT_FALSE(screenField->isVisible || button->isVisible);

    close();
    EXPECT_FALSE(registry().modal || registry().modal_mode);
    EXPECT_EQ(registry().form->at("field"), screenField);
    EXPECT_TRUE(screenField->isVisible && button->isVisible);
    EXPECT_EQ(button->xScale, 1);
}

TEST_F(Modals, ScreenChangeClosesAllAndSparesWhatTheNewScreenOpens) {
    openForm();
    auto inPage = add(show("In the page"));
    auto onStage = show("On the stage");
    KillModal(app());
    // Opens a notice while the new screen is being built, so the removal of the old frames must
    // tell it apart from them.
    onBuild = [this] { EXPECT_TRUE(ShowNotice(app(), "Welcome")); };
    GamePages::ChangePage(app(), "blank", {.transition = Transition::none});
    wait(600ms);
    EXPECT_FALSE(inPage || onStage);
    EXPECT_TRUE(IsModalOpen(app(), registry().modal));
    EXPECT_EQ(app().display.stage()->children().back(), registry().modal);
    close();
    EXPECT_FALSE(registry().form);
    EXPECT_EQ(app().display.stage()->numChildren(), 1u);
}

TEST_F(Modals, OneThatWasDestroyedBlocksNothing) {
    // killGroup destroys the frame without going through KillModal, and a notice must still be
    // able to open afterwards.
    killGroup(show("Gone"));
    EXPECT_TRUE(ShowNotice(app(), "Still heard"));
    close();
    EXPECT_FALSE(ModalActivate(app()));
    EXPECT_FALSE(ModalControlsReveal(app()));
}

TEST_F(Modals, SlidesInThenPopsItsControlsAndCanBeClosedOnTheWay) {
    auto frame = InitModal(app(), 250, 200, {.clear_bg = true});
    auto control = frame->insert(app().display.newRect(160, 200, 40, 40));
    control->setScale(0.01);
    // The control grows from 0.01 to this resting scale rather than to 1. It waits for the slide:
    // untouched at 250 ms, at 0.75 by 450 ms.
    control->attached<RestingScale>() = {0.75, 0.75};
    frame->to_reveal = {control};
    frame->bottom_item = frame->insert(app().display.newRect(160, 0, 320, 100));
    ModalActivate(app());
    wait(250ms);
    EXPECT_EQ(control->xScale, 0.01);
    wait(200ms);
    EXPECT_EQ(frame->y, -10);
    EXPECT_EQ(frame->overlay->alpha, 1);
    EXPECT_DOUBLE_EQ(control->xScale, 0.75);
    // The item was inserted at y 0 and the frame rests at -10, yet its lower edge lands on the
    // bottom of the screen.
    EXPECT_DOUBLE_EQ(frame->bottom_item->contentBounds().yMax, 480);

    ModalActivate(app());
    wait(100ms);
    KillModal(app());
    wait(260ms);
    EXPECT_GT(frame->y, 300);
    wait(60ms);
    EXPECT_FALSE(frame);
}

TEST_F(Modals, ConfirmationKeepsItsButtonOnThePanelAndOnTheScreen) {
    for (const int lines : {0, 1, 3, 5, 18}) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "All progress will be wiped, all! ";
        int confirmed = 0;
        ShowConfirmationModal(app(), "Reset Game?", text, "Reset", [&] { ++confirmed; });
        const Bounds panel = registry().modal.as<ModalFrame>()->modal_bg->contentBounds();
        EXPECT_LT(findText("Reset")->parent()->contentBounds().yMax, panel.yMax) << lines;
        EXPECT_LE(panel.yMax, 480) << lines;
        // Short texts share a least height of 480 / 2.8, about 171.4. Longer ones stretch the
        // panel, and even 18 repeats keep it within 480.
        if (lines <= 1) {
            EXPECT_NEAR(panel.height(), 480 / 2.8, 0.01);
        }
        if (lines == 5) gallery("kit-confirmation");
        tapText("Reset");
        wait(350ms);
        EXPECT_EQ(confirmed, 1);
        // Confirming runs the callback but leaves the dialog open, so the test closes it before
        // the next round opens another.
        EXPECT_TRUE(registry().modal_mode);
        close();
    }
}

TEST_F(Modals, AButtonHeldWhileItsDialogClosesDoesNotFire) {
    ShowConfirmationModal(app(), "Reset Game?", "", "Reset", [] { FAIL(); });
    const Point button = findText("Reset")->contentBounds().center();
    // The press starts on the button and is lifted 50 ms into the closing, when the button may
    // still be on screen; the callback fails the test if it runs.
    touch(Phase::began, button);
    KillModal(app());
    wait(50ms);
    touch(Phase::ended, button);
}

TEST_F(Modals, DescriptionGrowsWithItsText) {
    std::string text;
    for (int i = 0; i < 8; ++i) text += "Swipe across neighbouring tiles to spell the word. ";
    ShowDescriptionModal(app(), "How to play", text);
    const auto frame = registry().modal.as<ModalFrame>();
    EXPECT_LT(frame->children().back()->contentBounds().yMax, frame->panelBounds().yMax);
    gallery("kit-description");
}

TEST_F(Modals, WebPopupIsNoModalAndGoesWithItsDim) {
    WebviewModal(app(), app().settings.SERVER_URL + "howto");
    wait(200ms);
    gallery("kit-web-popup");
    const Ref<Group> dim = registry().webview_group;
    // The popup is held in webview_group and leaves modal_mode off, and its own cross takes the
    // dim away with it.
    EXPECT_FALSE(registry().modal_mode);
    tapImage("images/core/ex.png");
    wait(50ms);
    EXPECT_FALSE(dim);
    EXPECT_THAT(texts(), testing::IsEmpty());
}

} // namespace
} // namespace glyph
