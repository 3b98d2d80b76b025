#include "account/server_operation.hpp"

#include "account/fetch.hpp"
#include "account/form.hpp"
#include "frame/errors.hpp"
#include "frame/pages.hpp"
#include "kit/activity.hpp"
#include "kit/notices.hpp"

namespace glyph::user {
namespace {

void react(App& app, const ServerOperation& operation, const ReplyEnvelope& reply) {
    if (operation.onReply) operation.onReply(reply);
    if (reply.succeeded()) {
        if (operation.merge) overwriteUser(app, reply.data, *operation.merge);
        if (operation.onSuccess) operation.onSuccess(reply.data);
    } else if (reply.was_nil && operation.onNoReply) {
        operation.onNoReply();
    } else if (reply.error && operation.onError) {
        operation.onError(*reply.error);
    } else if (reply.error) {
        GameUtils::ShowError(app, *reply.error);
    }
}

} // namespace

void send(App& app, ServerOperation operation) {
    if (operation.indicator) GameUtils::ToggleActivityIndicator(app, true);
    const RequestParams params = std::exchange(operation.params, {});
    ExecuteServerAction(app, operation.action, params, [&app, operation](const NetworkEvent& event) {
        if (operation.indicator) GameUtils::ToggleActivityIndicator(app, false);
        react(app, operation, parse_async_response(app, event));
    });
}

ErrorListener intoForm(App& app) {
    return [&app](const std::string& error) { showFormMessage(app, error); };
}

Task resetClient(App& app) {
    return [&app] { clientReset(app); };
}

DataListener reenter(App& app, const std::string& screen) {
    return [&app, screen](const Json& data) {
        PageParams& params = app.globalRegistry.current_page_params;
        // A screen that finds no result asks again, and would do so for ever.
        params.result = data.is_null() ? Json::object() : data;
        params.api_call = true;
        GamePages::ChangePage(app, screen, params);
    };
}

void addIfPresent(RequestParams& params, const std::string& key, const std::optional<std::string>& value) {
    if (value) params[key] = *value;
}

void showFadingNotice(App& app, const std::string& text) {
    GameUtils::ShowNotice(app, text, {.fading = true});
}

bool isVerdict(const ReplyEnvelope& reply, const NetworkEvent& event) {
    return reply.succeeded() || (reply.success && !reply.was_nil && event.status < 500);
}

void reportMissingReply(App& app, const std::string& action) {
    exception_handler(app, fmt::format("..{}..  page - {}", action, app.globalRegistry.current_page_name));
}

} // namespace glyph::user
