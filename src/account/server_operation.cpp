/*
 * Sends requests to the server and passes each answer to the handlers the caller supplied. `send`
 * runs a whole `ServerOperation`: it minds the indicator, has `askServer` send the request and
 * parse the answer, and leaves the choice of handlers to `react`. `askServer` can also be used
 * alone by code that needs the raw event. The remaining functions are ready-made handlers, notices
 * and small checks for such callers.
 */
#include "account/server_operation.hpp"

#include "account/fetch.hpp"
#include "account/form.hpp"
#include "frame/errors.hpp"
#include "frame/pages.hpp"
#include "kit/activity.hpp"
#include "kit/modal.hpp"
#include "kit/notices.hpp"

#include <fmt/format.h>

namespace glyph::user {
namespace {

/// A modal that was told to close goes on the next frame, and a quick reply can come before that. A
/// notice shown then would only be queued.
void afterPendingClose(App& app, Task show) {
    if (GameUtils::IsModalOpen(app))
        app.timers.after(0ms, std::move(show));
    else
        show();
}

void react(App& app, const ServerOperation& operation, const ReplyEnvelope& reply) {
    // Comes first and for each outcome, before any handler that could open a page or a notice.
    if (operation.onReply) operation.onReply(reply);
    if (reply.succeeded()) {
        // The merge precedes `onSuccess`, so that handler already finds the new values in the
        // player record.
        if (operation.merge) overwriteUser(app, reply.data, *operation.merge);
        if (operation.onSuccess) operation.onSuccess(reply.data);
    } else if (reply.was_nil && operation.onNoReply) {
        // At most one failure branch runs. A missing reply without an `onNoReply` is treated by
        // its error, which goes to `onError` or else to the error box; with no error either,
        // nothing happens.
        operation.onNoReply();
    } else if (reply.error && operation.onError) {
        operation.onError(*reply.error);
    } else if (reply.error) {
        showErrorBox(app, *reply.error);
    }
}

} // namespace

void send(App& app, ServerOperation operation) {
    if (operation.indicator) GameUtils::ToggleActivityIndicator(app, true);
    // Taken out first, so that the copy of the operation kept in the callback does not carry the
    // parameters along until the reply.
    const RequestParams params = std::exchange(operation.params, {});
    askServer(app, operation.action, params,
              [&app, operation](const ReplyEnvelope& reply, const NetworkEvent&) {
                  if (operation.indicator) GameUtils::ToggleActivityIndicator(app, false);
                  react(app, operation, reply);
              });
}

void askServer(App& app, std::string_view action, const RequestParams& params, ReplyListener onReply) {
    const auto parse = [&app, onReply, sentToken = app.appstate.api_token](const NetworkEvent& event) {
        ReplyEnvelope reply = parse_async_response(app, event);
        // Data asked for under one token must not land in the record of whoever is logged in now.
        // Only the data goes: the reply may still count as a success, so handlers can receive
        // null. A request sent without a token, as before a log-in, keeps its data.
        if (sentToken && sentToken != app.appstate.api_token) reply.data = Json();
        onReply(reply, event);
    };
    ExecuteServerAction(app, action, params, parse);
}

ErrorListener intoForm(App& app) {
    return [&app](const std::string& error) { showFormMessage(app, error); };
}

Task resetClient(App& app) {
    // Nothing is reset here; the returned task does it when it is run.
    return [&app] { clientReset(app); };
}

DataListener reenter(App& app, const std::string& screen) {
    return [&app, screen](const Json& data) {
        // A reference to the live parameters, so the other entries, such as the offset, go along
        // to the reopened screen.
        PageParams& params = app.globalRegistry.current_page_params;
        // A screen that finds no result asks again, and would do so for ever.
        params.result = data.is_null() ? Json::object() : data;
        params.api_call = true;
        GamePages::ChangePage(app, screen, params);
    };
}

void addIfPresent(RequestParams& params, const std::string& key, const std::optional<std::string>& value) {
    // An absent value leaves its key out of the request instead of sending it empty.
    if (value) params[key] = *value;
}

void showFadingNotice(App& app, const std::string& text) {
    // The text is captured by value, since the notice may have to wait for the next frame.
    afterPendingClose(app, [&app, text] { GameUtils::ShowNotice(app, text, {.fading = true}); });
}

void showErrorBox(App& app, const std::string& text) {
    afterPendingClose(app, [&app, text] { GameUtils::ShowError(app, text); });
}

bool isVerdict(const ReplyEnvelope& reply, const NetworkEvent& event) {
    // A refusal is a verdict too, provided there was a reply with a `success` field and a status
    // below 500. A 403 with that field counts, a 502 does not.
    return reply.succeeded() || (reply.success && !reply.was_nil && event.status < 500);
}

void reportMissingReply(App& app, const std::string& heading) {
    exception_handler(app, fmt::format("{} page - {}", heading, app.globalRegistry.current_page_name));
}

} // namespace glyph::user
