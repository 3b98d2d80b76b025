/*
 * Opens two modal forms, each built around one text box: one sends a message in a match, the other
 * leads to a social invitation. Both put the box into a form under the name "message_content", set
 * an error label and a button below it, and then finish the form. The button's handler runs later,
 * so it captures by value what it needs besides the app.
 */
#include "menus/message_forms.hpp"

#include "account/match_actions.hpp"
#include "engine/services/social.hpp"
#include "kit/table_view.hpp"
#include "menus/form.hpp"

namespace glyph {

void GameUtils::ShowMessagingModal(App& app, const std::string& match_id, const MessagingOptions& options) {
    Form form(app, formWidth(app), 225,
              options.title.value_or(options.reply_message ? "Reply" : "Send Message"));
    const Bounds panel = form.frame->panelBounds();
    const std::string draft = app.user.info ? app.user.info->text("message") : "";

    auto box =
        form.add("message_content",
                 textBox(app, draft, centerX(app), panel.yMin + 55, 200,
                         {.height = 55, .align = FieldAlign::topcenter, .size = nativeTextSize(app, 15)}));
    const bool landscape = app.game_config.landscape_mode;
    if (landscape) box->place(Anchor::TopLeft, panel.xMin + 30, panel.yMin + 75);
    // Read only after the landscape move, since the error label and the button are both placed
    // from it.
    const double bottom = box->boundsInParent().yMax;
    // 87 below the title in portrait; in landscape the box stands lower, and the message stays under it.
    form.addErrorLabel(bottom + 5);
    auto button = form.addButton("Submit", bottom + 18, [&app, match_id, onComplete = options.onComplete] {
        LockTableScroll(app);
        user::sendMessage(app, match_id, onComplete);
    });
    // With the panel's right rim at 400 and a button 80 wide, the box has to end before 290.
    // Otherwise the button stays below the box, in landscape too.
    const bool roomBeside = box->boundsInParent().xMax + button->width() < panel.xMax - 30;
    if (landscape && roomBeside) button->place(Anchor::TopRight, panel.xMax - 30, box->y + 10);
    form.finishInScreen();
}

void GameUtils::ShowFacebookPostingModal(App& app, const std::string& message,
                                         std::shared_ptr<PostingOptions> options) {
    Form form(app, gameWidth(app) / 1.2, 195, "Post to Facebook");
    const double top = form.frame->panelBounds().yMin + 60;
    auto box = form.add("message_content", textBox(app, message, centerX(app), top, 220,
                                                   {.height = 80, .align = FieldAlign::topcenter}));
    form.addErrorLabel(form.titleY() + 107);
    form.addButton("Invite", form.titleY() + 120, [&app, box, options] {
        KillModal(app);
        // The options are shared, so a caller that kept its pointer finds the text there. It is
        // written whether or not the social service exists.
        options->message = box->text;
        if (const auto& social = app.engine.services.social)
            social->showDialog("apprequests", {{"message", "You should download this game!"}});
    });
    form.finishInScreen();
}

} // namespace glyph
