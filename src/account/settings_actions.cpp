#include "account/settings_actions.hpp"

#include "account/fetch.hpp"
#include "account/form.hpp"
#include "account/server_operation.hpp"
#include "frame/encoding.hpp"
#include "frame/fields.hpp"
#include "frame/pages.hpp"
#include "frame/tables.hpp"
#include "kit/modal.hpp"
#include "kit/table_view.hpp"

namespace glyph::user {
namespace {

std::string typed(const App& app, const std::string& field) {
    return formText(app, field).value_or("");
}

std::optional<std::string> passwordFault(const std::string& password, const std::string& confirmation) {
    if (password.empty() || confirmation.empty()) return "Please enter a password";
    if (password != confirmation) return "The passwords do not match";
    if (password.size() < 3) return "That password is too short";
    return std::nullopt;
}

std::optional<std::string> usernameFault(const std::string& name) {
    if (name.size() < 3) return "That username is too short";
    if (name.size() > 20) return "That username is too long";
    return std::nullopt;
}

/// Closes the form when nothing is wrong; else the form shows the fault.
bool submitForm(App& app, const std::optional<std::string>& fault) {
    if (fault)
        showFormMessage(app, *fault);
    else
        GameUtils::KillModal(app);
    return !fault;
}

/// Sends one field as it was typed; the form stays open.
void sendField(App& app, const char* action, const char* parameter, const char* field,
               const Task& onComplete) {
    const auto done = [onComplete](const Json&) {
        if (onComplete) onComplete();
    };
    send(app, {.action = action,
               .params = {{parameter, typed(app, field)}},
               .onSuccess = done,
               .onError = intoForm(app)});
}

void flipSwitch(App& app, const char* action, const char* key) {
    const bool on = app.user.info && app.user.info->text(key) == "1";
    GameUtils::LockTableScroll(app);
    send(app, {.action = action,
               .params = {{"allow", on ? 0 : 1}},
               .indicator = false,
               .onSuccess = [&app](const Json&) { refreshPage(app); }});
}

} // namespace

void setPassword(App& app) {
    const std::string password = typed(app, "password");
    if (!submitForm(app, passwordFault(password, typed(app, "password_confirm")))) return;
    send(app, {.action = "api/set_password",
               .params = {{"password", base64url(password)}},
               .onSuccess = [&app](const Json&) { showFadingNotice(app, "Password changed"); }});
}

void setUsername(App& app) {
    const std::string name = typed(app, "username");
    if (!submitForm(app, usernameFault(name))) return;
    if (app.user.info && app.user.info->username() == name) return;
    const auto changed = [&app](const Json&) {
        refreshPage(app);
        showFadingNotice(app, "Username changed");
    };
    send(app, {.action = "api/set_username", .params = {{"username", name}}, .onSuccess = changed});
}

void setEmail(App& app, Task onComplete) {
    sendField(app, "api/set_email", "email", "email_address", onComplete);
}

void setTwitter(App& app, Task onComplete) {
    sendField(app, "api/set_twitter", "twitter_username", "twitter_username", onComplete);
}

void setCellNumber(App& app, Task onComplete) {
    sendField(app, "api/set_cell_number", "cell_number", "cell_number", onComplete);
}

void resetPW(App& app) {
    const auto requested = [&app](const Json& data) {
        GameUtils::KillModal(app);
        if (const auto message = asText(member(data, "message"))) showFadingNotice(app, *message);
    };
    send(app, {.action = "api/reset_password",
               .params = {{"email", typed(app, "email_address")}},
               .merge = std::nullopt,
               .onSuccess = requested,
               .onError = intoForm(app)});
}

void setTutorial(App& app, int value) {
    send(app, {.action = "api/set_tutorial",
               .params = {{"value", value}},
               .indicator = false,
               .onSuccess = [&app](const Json&) {
                   GamePages::ChangePage(app, app.globalRegistry.current_page_name);
               }});
}

void toggleRandomMatchup(App& app) {
    flipSwitch(app, "api/toggle_random_matchups", "allow_random_matchups");
}

void toggleNotifications(App& app) {
    flipSwitch(app, "api/toggle_notifications", "allow_notifications");
}

void updateNotifications(App& app, const std::string& notification, const std::string& method,
                         std::optional<bool> enabled) {
    Json& stored = app.globalRegistry.globalTempData["notification_options"];
    std::vector<std::string> disabled;
    readFields(stored, disabled);

    const std::string option = method + "_" + notification;
    const auto matches = [&option](const std::string& entry) {
        return entry == option || entry.starts_with(option + "_");
    };
    if (enabled == true) std::erase_if(disabled, matches);
    if (enabled == false && std::ranges::none_of(disabled, matches)) disabled.push_back(option);
    stored = disabled;

    RequestParams params;
    addIfPresent(params, "options", implode(",", disabled));
    send(app, {.action = "api/set_notifications", .params = params, .indicator = false, .onError = ignore});
}

void toggleAudio(App& app) {
    app.appstate.audio_disabled = !app.appstate.audio_disabled;
    appstate::Save(app);
    GameUtils::LockTableScroll(app);
    refreshPage(app);
}

} // namespace glyph::user
