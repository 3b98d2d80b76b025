/*
 * Checks notices, errors and alliance prompts, which share the registry's single modal place. A
 * request made while that place is taken returns false and is queued; the tests show a queued
 * prompt appearing later, whereas queued notices stay unseen. Callbacks count closings and record
 * verdicts, so a double or lost call shows up as a wrong count or list.
 */
#include "kit/modal.hpp"
#include "kit/prompts.hpp"
#include "kit_test.hpp"

namespace glyph {
namespace {

using namespace GameUtils;
using Notices = test::KitTest;

const std::string cross = "images/core/menu_pages/menu_popup_close.png";

TEST_F(Notices, EveryLookHoldsItsTextAndCloses) {
    std::string longText;
    for (int i = 0; i < 7; ++i) longText += "The server could not be reached just now. ";
    for (const bool error : {false, true})
        for (const bool fading : {false, true})
            for (const bool titled : {false, true}) {
                int closes = 0;
                NoticeOptions options{.fading = fading, .onClose = [&] { ++closes; }};
                if (titled) options.title = "Take note";
                ASSERT_TRUE(
                    (error ? ShowError : ShowNotice)(app(), titled ? "Password changed" : longText, options));
                wait(350ms);
                const Ref<Group> notice = registry().modal;
                // A fading notice has its box as first child, a boxed one as second; the text
                // comes last in both.
                const Bounds box = notice->child(fading ? 0 : 1)->contentBounds();
                const Bounds text = notice->children().back()->contentBounds();
                EXPECT_EQ(box.yMin, 100);
                EXPECT_EQ(box.width(), fading ? 330 : error ? 250 : 320);
                EXPECT_TRUE(text.yMin > box.yMin && text.yMax < box.yMax);
                gallery(std::string(error ? "kit-error" : "kit-notice") + (fading ? "-fading" : "-boxed") +
                        (titled ? "" : "-long"));
                fading ? tap(box.center()) : tapImage(cross);
                // A fading notice also ends by itself about two seconds after opening. This wait
                // runs past that moment, so the single count proves that the tap and the timer do
                // not both call onClose.
                wait(2s);
                EXPECT_EQ(closes, 1);
                EXPECT_FALSE(notice);
            }
}

TEST_F(Notices, WhileOneIsOpenOthersAreQueuedAndNeverShown) {
    EXPECT_FALSE(ShowNotice(app(), std::nullopt));
    EXPECT_TRUE(ShowNotice(app(), "First"));
    // The first notice has only begun to close, so it still blocks the two requests below. Both
    // carry the id a, and the queue keeps the earlier one alone.
    KillModal(app());
    EXPECT_FALSE(ShowError(app(), "Second", {.pending_id = "a"}));
    EXPECT_FALSE(ShowNotice(app(), "Third", {.pending_id = "a"}));
    wait(1s);
    EXPECT_THAT(texts(), testing::IsEmpty());
    ASSERT_EQ(pendingNotices(app()).size(), 1u);
    EXPECT_EQ(pendingNotices(app())[0].message, "Second");
}

TEST_F(Notices, BannerEndsOnlyItselfAndNotAfterAScreenChange) {
    int closes = 0;
    const NoticeOptions banner{.fading = true, .onClose = [&] { ++closes; }};
    ShowNotice(app(), "Saved", banner);
    // Opens a frame over the running banner. The banner ends between 1650 and 2150 ms, and its
    // timer must close the banner, not whatever modal is on top by then.
    auto frame = InitModal(app(), 250, 200);
    wait(1650ms);
    EXPECT_EQ(closes, 0);
    wait(500ms);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(IsModalOpen(app(), frame));
    KillModal(app());
    wait(50ms);

    ASSERT_TRUE(ShowNotice(app(), "Saved", banner));
    changeScreen();
    wait(3s);
    // The count is still the one from the first banner: a change of screen removes the second
    // without calling its onClose.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(sees("Saved"));
}

TEST_F(Notices, OnlyAnErrorThatIsShownRefreshesThePlayer) {
    startAsNewPlayer();
    network.forgetRequests();
    ShowError(app(), "Shown");
    EXPECT_FALSE(registry().activity_indicator);
    wait(200ms);
    ShowError(app(), "Queued");
    wait(200ms);
    // The queued error adds no request of its own, so one refresh remains from the two errors.
    EXPECT_EQ(network.requests("api/user_info").size(), 1u);
}

TEST_F(Notices, AlliancePromptsCallTheGamesOperations) {
    std::vector<std::string> calls;
    auto& alliance = app().attached<AllianceOperations>();
    alliance.MessageResponse = [&](App&, auto&, auto&, auto& verdict) { calls.push_back(verdict); };
    alliance.modifyFriend = [&](App&, auto& id, auto& change) { calls.push_back(change + id); };

    const Json request{{"type", "friend_add"}, {"user_name", "Ann"}, {"uid", 7}};
    EXPECT_TRUE(PromptMessage(app(), request));
    // This second request is refused for now but kept: once Reject has closed the first prompt,
    // the Accept tapped below belongs to this one.
    EXPECT_FALSE(PromptMessage(app(), request));
    gallery("kit-prompt-message");
    tapText("Reject");
    wait(350ms);
    tapText("Accept");
    // Changing the screen straight after the tap must not lose the verdict, which is still
    // expected in calls.
    changeScreen();
    wait(500ms);

    PromptFriendActions(app(), request);
    gallery("kit-prompt-friend");
    tapText("Remove Alliance");
    wait(350ms);
    EXPECT_FALSE(registry().modal);
    // The numeric uid 7 reaches the operation as text, so change and id join into remove7.
    EXPECT_THAT(calls, testing::ElementsAre("reject", "accept", "remove7"));
}

} // namespace
} // namespace glyph
