#include "account/signup.hpp"

#include "account/form.hpp"
#include "account/server_operation.hpp"
#include "frame/encoding.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"
#include "kit/modal.hpp"
#include "kit/notices.hpp"

namespace glyph::user {
namespace {

std::optional<std::string> tokenOf(const Json& data) {
    const auto token = asText(member(data, "api_token"));
    return token == "" ? std::nullopt : token;
}

/// The server's word to a player who logs in, on its way to the screen where it can be read.
struct LoginMessage {
    Timer watch;
};

/// A log-in ends on the splash screen, which fetches the new player and goes on to the main page, and
/// every screen change closes the open notice. So the message waits for the screen the player stays on.
void showOnArrival(App& app, std::string text) {
    Timer& watch = app.attached<LoginMessage>().watch;
    watch.cancel();
    watch = app.timers.every(100ms, [&app, text = std::move(text)] {
        if (app.globalRegistry.current_page_name == "splash") return;
        app.attached<LoginMessage>().watch.cancel();
        GameUtils::ShowNotice(app, text);
    });
}

/// Runs on the frame after the reply, when the form has its error or has closed for the screen change.
/// A form that is still open would queue a notice, and so never show it: the message goes over it.
void showLoginMessage(App& app, const std::string& text) {
    if (formWidget(app, "email_login"))
        GameUtils::ShowNotice(app, text, {.over_modal = true});
    else
        showOnArrival(app, text);
}

RequestParams credentials(const std::string& email, const std::string& password) {
    return {{"email", email}, {"password", base64url(password)}};
}

/// Sends a sign-up or log-in. A success without both the token and the player is a failure, and
/// changes nothing.
void authenticate(App& app, ServerOperation operation) {
    operation.merge.reset();
    operation.onSuccess = [&app, then = operation.onSuccess, fail = operation.onError](const Json& data) {
        if (!tokenOf(data) || !carriesPlayer(data)) return fail("No response from server");
        adoptToken(app, data);
        overwriteUser(app, data, MergeMode::api_hard);
        then(data);
    };
    send(app, std::move(operation));
}

} // namespace

bool adoptToken(App& app, const Json& data) {
    const auto token = tokenOf(data);
    if (!token) return false;
    app.appstate.api_token = token;
    appstate::Save(app);
    return true;
}

void signup(App& app) {
    const auto email = formText(app, "email");
    const auto password = formText(app, "password");
    const bool byEmail = email && password;
    const auto welcome = [&app](const Json&) {
        logLine(app, "THISSIGNUPCALLBACK");
        app.user.isNew = true;
        GamePages::ChangePage(app, "mainpage");
    };
    authenticate(app, {.action = byEmail ? "api/user_login_or_create_email" : "api/user_create_noinfo",
                       .params = byEmail ? credentials(*email, *password) : RequestParams{},
                       .onSuccess = welcome,
                       .onError = [&app](const std::string& error) { GameUtils::ShowNotice(app, error); }});
}

void login(App& app, Task callback) {
    const std::string email = formText(app, "email_login").value_or("");
    const std::string password = formText(app, "password").value_or("");
    if (email.size() < 4 || password.size() < 3) {
        showFormMessage(app, email.size() < 4 ? "Email is required" : "Enter a password");
        return;
    }
    const auto showMessage = [&app](const ReplyEnvelope& reply) {
        if (auto text = asText(member(reply.data, "login_message")))
            app.timers.after(0ms, [&app, text = std::move(*text)] { showLoginMessage(app, text); });
    };
    const auto enter = [&app, callback](const Json&) {
        GameUtils::KillModal(app);
        if (callback) callback();
        GamePages::ChangePage(app, "splash");
    };
    authenticate(app, {.action = "api/user_login_email",
                       .params = credentials(email, password),
                       .onReply = showMessage,
                       .onSuccess = enter,
                       .onError = intoForm(app)});
}

void logout(App& app, const Task& callback) {
    app.appstate.api_token.reset();
    appstate::Save(app);
    app.user.info.reset();
    if (callback) callback();
}

} // namespace glyph::user
