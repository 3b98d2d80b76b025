/*
 * Builds two modal prompts for dealings between players: one to answer a message, one to choose an
 * action on a friend. Both start with openPrompt, which registers a frame with overlay, panel and
 * title, and then add cross, description and buttons to it. Positions follow from the panel's
 * bounds and from the y that addDescription returns, so the frame must exist first. The buttons
 * act through the slots of AllianceOperations, apart from the one that changes the page.
 */
#include "kit/prompts.hpp"

#include "frame/pages.hpp"
#include "frame/text.hpp"
#include "frame/word_wrap.hpp"
#include "kit/buttons.hpp"
#include "kit/modal.hpp"

namespace glyph::GameUtils {
namespace {

Ref<ModalFrame> openPrompt(App& app, const std::string& title) {
    PrepareForModal(app);
    auto prompt = app.display.newGroup<ModalFrame>();
    prompt->overlay = prompt->insert(GetOverlayBg(app));
    prompt->modal_bg = prompt->insert(GetModalBg(app, gameWidth(app) / 1.3, gameHeight(app) / 2.8));
    prompt->modal_bg->place(centerX(app), 100);
    prompt->title = prompt->insert(centerText(app, title, centerX(app), 130, 14, {.color = cl_itemtitle}));
    RegisterModal(app, prompt);
    return prompt;
}

/// Closes the prompt, and then does `action`.
Task closing(App& app, Task action = {}) {
    // Closing comes first, so an action that opens a modal or notice of its own does not find this
    // prompt in the way.
    return [&app, action = std::move(action)] {
        KillModal(app);
        if (action) action();
    };
}

void addCornerCross(App& app, const Ref<ModalFrame>& prompt, Task onTap) {
    const Bounds panel = prompt->panelBounds();
    prompt->close_cross = prompt->insert(closeButton(app, 20));
    // The cross overhangs the panel's corner, by 6 to the right and 3 above.
    prompt->close_cross->place(Anchor::TopRight, panel.xMax + 6, panel.yMin - 3);
    makeTapable(prompt->close_cross, std::move(onTap));
}

/// Answers the y that lies one block's height below the block's centre, from which the buttons are placed.
double addDescription(App& app, const Ref<ModalFrame>& prompt, const std::string& text) {
    auto block = prompt->insert(util::wrappedText(app, text, 45, {.size = 11, .color = cl_itemdesc}));
    // Only the block's empty first line may lie over the title.
    const double y = prompt->title->y + std::max(15.0, block->height() / 2);
    block->place(Anchor::CenterLeft, prompt->panelBounds().xMin + 15, y);
    return y + block->height();
}

Task answer(App& app, const Json& message, const char* verdict) {
    // The record is copied, as the tap comes after the prompt was built, but the verdict is kept
    // as a bare pointer and must be a string literal or live as long. The player id is read at the
    // tap. The task does not itself close the prompt; the cross wraps it in closing for that.
    return [&app, message, verdict] {
        const std::string playerId = app.user.info ? app.user.info->text("uid") : "";
        app.attached<AllianceOperations>().MessageResponse(app, playerId, message, verdict);
    };
}

} // namespace

bool PromptMessage(App& app, const Json& message, const NoticeOptions& options) {
    if (IsModalOpen(app)) {
        // The queued entry carries the whole record in msg and leaves the text empty.
        _queueNotice(app,
                     {.operation = PendingNotice::Operation::Message, .msg = message, .params = options});
        return false;
    }
    const std::string type = memberText(message, "type");
    const std::string sender = memberText(message, "user_name");
    const bool request = type == "friend_add";
    auto prompt = openPrompt(app, request ? "Alliance Request" : sender);
    // Only a "text" message gets a cross, and tapping it also answers "accept".
    if (type == "text") addCornerCross(app, prompt, closing(app, answer(app, message, "accept")));

    const std::string question = sender + " would like to form an alliance. Will you accept this request?";
    const double y = addDescription(app, prompt, request ? question : "") + 60;
    const Bounds panel = prompt->panelBounds();
    prompt->insert(GetButton(app, "Accept", 70, 20, {.onTap = answer(app, message, "accept")}))
        ->place(Anchor::CenterLeft, panel.xMin + 28, y);
    prompt
        ->insert(GetButton(app, "Reject", 70, 20,
                           {.color = ButtonColor::bad, .onTap = answer(app, message, "reject")}))
        ->place(Anchor::CenterRight, panel.xMax - 28, y);
    // The buttons are 20 high and centred on y, so this leaves 10 below them.
    ExtendModalTo(app, prompt, y + 20);
    return true;
}

// Unlike PromptMessage, it does not test for an open modal or queue anything, and it always
// answers true.
bool PromptFriendActions(App& app, const Json& friendRecord) {
    auto prompt = openPrompt(app, memberText(friendRecord, "user_name"));
    addCornerCross(app, prompt, closing(app));

    double y = addDescription(app, prompt, "") + 5;
    // The lambda moves y on by 35 after each button, leaving a gap of 10 between buttons 25 high.
    // Its reference captures are fine because it is called only within this function.
    const auto addAction = [&](const std::string& label, ButtonColor color, Task action) {
        prompt
            ->insert(
                GetButton(app, label, 130, 25, {.color = color, .onTap = closing(app, std::move(action))}))
            ->place(centerX(app), y);
        y += 35;
    };
    // The record is captured by value, as the caller's reference may be gone when the button is
    // tapped.
    addAction("Send Message", ButtonColor::standard, [&app, friendRecord] {
        app.attached<AllianceOperations>().PromptMessageSend(app, friendRecord);
    });
    addAction("Remove Alliance", ButtonColor::bad, [&app, id = memberText(friendRecord, "uid")] {
        app.attached<AllianceOperations>().modifyFriend(app, id, "remove");
    });
    addAction("See Requests", ButtonColor::cool, [&app] { GamePages::ChangePage(app, "requests"); });
    return true;
}

} // namespace glyph::GameUtils
