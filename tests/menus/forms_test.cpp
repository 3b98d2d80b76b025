/*
 * Fills in and submits the dialogs for name, password, address, login, search, messages and the
 * social account. A dialog is raised from a settings button or by calling its function directly;
 * the test then types into named fields, submits, and reads the field texts, the last request or
 * the player's record. The registry's form and modal are shared by all of them: they are set while
 * a dialog is up and must be empty once it has closed. Replies come later than the tap, so each
 * submit is followed by a wait, and by a settle where several steps follow one another.
 */
#include "menus/menu_test.hpp"

#include "account/facebook_utils.hpp"
#include "account/signup.hpp"
#include "frame/encoding.hpp"
#include "kit/modal.hpp"
#include "menus/account_forms.hpp"
#include "menus/dialogs.hpp"
#include "menus/message_forms.hpp"

#include <ranges>

namespace glyph::test {
namespace {

using namespace testing;

// Opens the settings after the base setup, because the tests that choose a button by its label
// need that screen.
class Forms : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        open("settings");
    }

    // Taps the button and gives the reply half a second. Dialogs whose button has another label
    // pass it in.
    void submit(const std::string& button = "Submit") {
        tapText(button);
        wait(500ms);
    }
};

TEST_F(Forms, ChangeTheUsername) {
    choose("Change Username");
    EXPECT_EQ(formText(app(), "username"), app().user.info->username());
    // Two letters are too few. The refusal must keep the form open, since the next fill types into
    // the same field.
    fill("username", "Zo");
    submit();
    EXPECT_TRUE(sees("That username is too short"));
    gallery("form-username");

    // The ë takes two bytes in UTF-8 and the ampersand separates parameters in a form request, so
    // this name comes back whole only if it is encoded properly on the way.
    fill("username", "Zoë & co");
    submit();
    settle();
    EXPECT_FALSE(registry().form);
    EXPECT_TRUE(sees("Currently: Zoë & co"));
}

TEST_F(Forms, SetAPasswordLogOutAndLogIn) {
    const std::string password = "s3cret wörd";
    // Name and id are copied now, as they are needed after the logout.
    const std::string name = app().user.info->username();
    const std::string id = playerId();
    // Switched on before any password is typed, so that the look at the console at the end covers
    // every request of this test.
    app().debug.debug_api_urls = app().debug.debug_network = true;

    choose("Password - Set It");
    EXPECT_TRUE(sees("Set Password"));
    fill("password", password);
    fill("password_confirm", "other");
    submit();
    // The message must appear, and the typed password must not be readable in any text on the
    // screen.
    EXPECT_THAT(texts(), AllOf(Contains("The passwords do not match"), Not(Contains(HasSubstr("s3cret")))));
    gallery("form-password");
    // Only the second field is filled again: the first has to keep its content after a refused
    // submit.
    fill("password_confirm", password);
    submit();
    EXPECT_TRUE(sees("Password changed"));
    wait(2s);

    user::logout(app());
    open("settings");
    choose("Login");
    EXPECT_FALSE(sees("WARNING:"));
    fill("email_login", name);
    fill("password", "wrong");
    submit();
    // The field must exist and hold some text; its wording is left open.
    EXPECT_THAT(formText(app(), "error"), Optional(Not(IsEmpty())));
    gallery("form-login");
    fill("password", password);
    submit();
    // Login ends with a change of screen after an unfixed time, so the test waits for the screen
    // itself. Without it the id below would say nothing.
    ASSERT_TRUE(waitUntil([this] { return screen() == "mainpage"; }));
    EXPECT_EQ(playerId(), id);
    // Neither the plain password nor its base64url form may be printed. Twelve characters of that
    // form stand for the first nine bytes, so they are the same whatever follows the password.
    EXPECT_THAT(console, Not(AnyOf(HasSubstr("s3cret"), HasSubstr(base64url(password).substr(0, 12)))));
}

TEST_F(Forms, LogInWarnsAPlayerWithoutPassword) {
    choose("Login");
    EXPECT_THAT(texts(),
                IsSupersetOf<std::string>({"WARNING:", app().user.info->username() + " has no password"}));
    // Submitted with the fields untouched: the missing address is reported in the form.
    submit();
    EXPECT_TRUE(sees("Email is required"));
    gallery("form-login-warning");
}

TEST_F(Forms, SetAnAddressAndAskForAReset) {
    GameUtils::ShowEmailModal(app());
    EXPECT_TRUE(sees("Set Email Address"));
    fill("email_address", "amberotter@example.invalid");
    submit();
    EXPECT_THAT(formText(app(), "error"), Optional(Not(IsEmpty()))) << "the address is in use";
    gallery("form-email");
    fill("email_address", "me@example.invalid");
    submit();
    settle();
    EXPECT_FALSE(registry().modal);
    EXPECT_EQ(app().user.info->email(), "me@example.invalid");

    GameUtils::ShowResetPasswordModal(app());
    wait(100ms);
    // The form must outlast a tap near the edge of the screen, since the next fill needs its
    // field.
    tap({10, 440});
    settle();
    fill("email_address", "me@example.invalid");
    gallery("form-reset");
    submit("Reset it!");
    EXPECT_EQ(lastSent("api/reset_password")["email"], "me@example.invalid");
    EXPECT_FALSE(sees("Forgot Password"));
}

TEST_F(Forms, AReplyThatOutlivesItsFormHarmsNothing) {
    // The reply is held back until the help screen has replaced the form. It is a refusal, as the
    // address is in use, so it would have to write its error into a field that is gone.
    network.hold("api/set_email");
    GameUtils::ShowEmailModal(app());
    fill("email_address", "amberotter@example.invalid");
    submit();
    open("help");
    network.release();
    settle();
    EXPECT_EQ(screen(), "help");
    EXPECT_FALSE(registry().modal);
}

TEST_F(Forms, TextboxHandsItsFieldToTheCaller) {
    std::optional<std::string> entered;
    GameUtils::ShowTextboxModal(app(),
                                {.title = "Phone",
                                 .default_text = "555",
                                 .textbox_label = "cell_number",
                                 .textbox_title = "Number:",
                                 .textbox_width = 110,
                                 .submit_callback = [&] { entered = formText(app(), "cell_number"); }});
    submit();
    EXPECT_EQ(entered, "555");
    gallery("dialog-textbox");
}

TEST_F(Forms, SearchStartsAMatchWithWhomItFinds) {
    // With the reply held back no match starts and the screen does not change, yet the request is
    // recorded and can be checked.
    network.hold("api/create_match");
    GameUtils::ShowSearchModal(app(), "username");
    fill("search_friends", "Nobody");
    submit("Search");
    EXPECT_THAT(formText(app(), "response"), Optional(Not(IsEmpty())));
    gallery("dialog-search");

    // Opening the settings again clears away the first dialog before the second one is raised.
    open("settings");
    GameUtils::ShowSearchModal(app(), "email");
    fill("search_friends", "amberotter@example.invalid");
    submit("Search");
    EXPECT_EQ(lastSent("api/create_match")["target_user_id"], "2");
}

TEST_F(Forms, SendAMessageAndInvite) {
    bool sent = false;
    // The callback writes to a local variable, which therefore has to live as long as the dialog
    // can report.
    GameUtils::ShowMessagingModal(app(), "1", {.reply_message = "Hi", .onComplete = [&] { sent = true; }});
    EXPECT_TRUE(sees("Reply"));
    fill("message_content", "Well played, see you in the next one!");
    network.answer("api/match_send_message", {{"success", 0}, {"error", "That match is over"}});
    submit();
    EXPECT_THAT(formText(app(), "error"), Optional(std::string("That match is over")));
    gallery("form-message");
    // Takes back the prepared refusal. The same form is then submitted again with the text typed
    // before, so the message must have survived the error.
    network.restore();
    submit();
    EXPECT_TRUE(sent);
    EXPECT_EQ(lastSent("api/match_send_message")["message"], "Well played, see you in the next one!");

    // Shared with the form, which writes the typed text back into it; the test reads the result
    // through its own pointer.
    const auto options = std::make_shared<PostingOptions>();
    GameUtils::ShowFacebookPostingModal(app(), "Draft", options);
    fill("message_content", "Come and play");
    gallery("form-posting");
    submit("Invite");
    EXPECT_EQ(options->message, "Come and play");
    EXPECT_THAT(texts(), Contains(HasSubstr("You should download")));
}

TEST_F(Forms, KeepTheirControlsOnThePanelInLandscape) {
    app().settings.game_config.landscape_mode = true;
    // The std::function type lets plain functions and the lambda, which adds a match id, stand in
    // one table.
    const std::pair<std::string, std::function<void(App&)>> forms[] = {
        {"password", GameUtils::ShowPasswordModal},
        {"username", GameUtils::ShowUsernameModal},
        {"reset", GameUtils::ShowResetPasswordModal},
        {"login", GameUtils::ShowLoginModal},
        {"message", [](App& game) { GameUtils::ShowMessagingModal(game, "1"); }}};
    for (const auto& [name, show] : forms) {
        open("settings");
        show(app());
        wait(50ms);
        const auto frame = registry().modal.as<ModalFrame>();
        const Bounds panel = frame->panelBounds();
        // A control lies on the panel exactly when joining its bounds to the panel's changes
        // nothing. With a panel from 0 to 100, a control from 90 to 110 would give 0 to 110 and
        // fail. The frame's first child is left out of the check.
        for (const auto& control : frame->children() | std::views::drop(1))
            EXPECT_EQ(panel.joined(control->boundsInParent()), panel) << name;
        gallery("form-" + name + "-landscape");
    }
}

TEST_F(Forms, LinkTheSocialAccountAndLogInAgainOnceWhenTheTokenHasExpired) {
    // Counts afresh at each call, so that the total can be compared after every round.
    const auto links = [this] { return network.requests("api/user_connect_facebook").size(); };
    const auto askToLink = [this] {
        open("newuser");
        chooseImage("images/buttons/fb_login_up.png");
    };
    askToLink();
    EXPECT_TRUE(sees("SIMULATED SOCIAL NETWORK"));
    // Cancelling must take away the activity indicator and stay on the screen. That it sends no
    // link request shows in the count of 1 after the next login.
    submit("Cancel");
    EXPECT_FALSE(registry().activity_indicator);
    EXPECT_EQ(screen(), "newuser");

    askToLink();
    submit("Log in");
    settle();
    EXPECT_EQ(screen(), "mainpage");
    EXPECT_EQ(links(), 1u);
    EXPECT_EQ(app().user.info->text("facebook_id"), "100000000000001");

    // The client is still logged in, with a token that the network no longer takes: it logs out and
    // asks once more, and that answer goes through.
    wait(61min);
    askToLink();
    ASSERT_TRUE(sees("Log in as Sam Sample?"));
    submit("Log in");
    settle();
    EXPECT_FALSE(sees("Log in as Sam Sample?"));
    EXPECT_EQ(screen(), "mainpage");
    // One request from the first login and one from this round: the expired token added none of
    // its own.
    EXPECT_EQ(links(), 2u);
    EXPECT_EQ(app().user.info->text("facebook_id"), "100000000000001");
}

} // namespace
} // namespace glyph::test
