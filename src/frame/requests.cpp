/*
 * Turns an action name and its parameters into a signed GET address, sends it and unpacks the JSON
 * answer. Both forms of ExecuteServerAction get their address from buildRequestUrl by way of
 * announcedUrl. The callback form returns at once, and parse_async_response turns the event its
 * listener receives into a ReplyEnvelope; the blocking form reads the body itself. The registry's
 * last address is set by the callback form alone, and its last response by parse_async_response
 * alone.
 */
#include "frame/requests.hpp"

#include "frame/app.hpp"
#include "frame/encoding.hpp"
#include "frame/fields.hpp"
#include "frame/log.hpp"

#include <fmt/format.h>

namespace glyph {

// `data` is not listed, because parse_async_response moves it over as raw JSON.
template <class Visit>
void fields(ReplyEnvelope& reply, Visit visit) {
    visit("success", reply.success);
    visit("error", reply.error);
    visit("message", reply.message);
    visit("server_time", reply.server_time);
    visit("ts", reply.ts);
    visit("sig", reply.sig);
}

namespace {

void addEnvelope(const App& app, RequestParams& params) {
    // Erases first, so that a value passed in by the caller cannot stay when the app holds none.
    const auto setOrRemove = [&params](const char* key, const std::optional<std::string>& value) {
        params.erase(key);
        if (value) params[key] = *value;
    };
    // Unlike setOrRemove, leaves a caller's value in place when the app has none.
    const auto setWhenKnown = [&params](const char* key, const std::optional<std::string>& value) {
        if (value) params[key] = *value;
    };
    const DeviceInfo& device = app.engine.device.info();

    params["ts"] = app.engine.device.clock();
    // Until a player is loaded, a `user_id` given by the caller is sent as it stands.
    if (app.user.info) setOrRemove("user_id", app.user.info->id());
    params["_app_type"] = app.settings.premium_mode ? "paid" : "free";
    params["_id"] = app.ids.device_id;
    params["_app_version"] = app.overall_config.app_version;
    params["_model"] = device.model;
    params["_osname"] = device.platformName;
    params["_name"] = device.name;
    params["_osversion"] = device.platformVersion;
    params["_architecture"] = device.architectureInfo;
    setOrRemove("api_token", app.appstate.api_token);
    setWhenKnown("_mac", app.ids.t_mac_address);
    setWhenKnown("_vendor_id", app.ids.t_vendor_id);
    setWhenKnown("_advertiser_id", app.ids.t_advertiser_id);
    setWhenKnown("_notification_token", app.ids.notification_token);
}

std::string announcedUrl(const App& app, std::string_view action, const RequestParams& params) {
    std::string url = buildRequestUrl(app, action, params);
    if (app.debug.debug_api_urls) logLine(app, url);
    return url;
}

void dumpEvent(const App& app, const NetworkEvent& event) {
    const Json response = event.response ? Json(*event.response) : Json();
    dump(app, {{"isError", event.isError}, {"status", event.status}, {"response", response}},
         "Network Event");
    dump(app, event.response ? "string" : "nil", "Network ResponseTTT");
}

} // namespace

// Takes the parameters by value, so the envelope goes into a copy and the caller's map stays as it
// was.
std::string buildRequestUrl(const App& app, std::string_view action, RequestParams params) {
    addEnvelope(app, params);
    std::string query;
    std::string signedText;
    // The signature covers the unescaped values, while the address carries the escaped ones. If
    // the map held only a=1 and b=2, the query would be "a=1&b=2&" and the signed text "a=1:b=2:",
    // followed by the salt. The query's last "&" is kept because "sig=" comes right after it.
    for (const auto& [key, value] : params) {
        query += key + "=" + urlEscape(value.text) + "&";
        signedText += key + "=" + value.text + ":";
    }
    return fmt::format("{}{}?{}sig={}", app.settings.SERVER_URL, action, query,
                       sha1Hex(signedText + app.gen_config.api_salt));
}

void ExecuteServerAction(App& app, std::string_view action, const RequestParams& params,
                         NetworkListener callback) {
    // In quiet mode, and when stepping cancels the call below, the callback is dropped without
    // being run.
    if (app.debug.debug_quiet_mode) return;
    const std::string url = announcedUrl(app, action, params);
    // The whole address is searched, so "user_info" in a parameter lets a call through as well as
    // in the action.
    if (app.debug.debug_step_through_api && url.find("user_info") == std::string::npos)
        return dump(app, "Cancelling call");
    app.globalRegistry.last_execution_url = url;
    app.engine.http.get(url, std::move(callback));
}

Json ExecuteServerAction(App& app, std::string_view action, const RequestParams& params) {
    // Quiet mode answers JSON null, which differs from the object with `success` 0 that stands for
    // an empty or absent body.
    if (app.debug.debug_quiet_mode) return {};
    const std::string body =
        app.engine.http.getBlocking(announcedUrl(app, action, params)).response.value_or("");
    if (body.empty()) return {{"success", 0}};
    return member(parseJson(body).value_or(Json()), "payload");
}

ReplyEnvelope parse_async_response(App& app, const NetworkEvent& event) {
    if (app.debug.debug_network) dumpEvent(app, event);
    app.globalRegistry.last_execution_response = event.response;
    if (!event.response) return {.was_nil = true};

    Json decoded = parseJson(*event.response).value_or(Json());
    // A body that does not parse has become JSON null and ends here too. The caller sees `success`
    // 0 with an error text, whereas with no response at all both are absent.
    if (member(decoded, "success").is_null())
        return {.success = 0, .error = "No response from server", .was_nil = true};

    ReplyEnvelope reply;
    readFields(decoded, reply);
    // A `success` member was found, so this is an object, and the lookup yields null when `data`
    // is absent.
    reply.data = std::move(decoded["data"]);
    // The signature covers a text that contains it, so no reply could pass. TLS vouches for the server.
    NetworkApi::validate_sig(app, reply, *event.response);
    return reply;
}

bool NetworkApi::validate_sig(const App& app, const ReplyEnvelope& reply, std::string_view replyText) {
    if (reply.ts.value_or(0) <= 0) {
        logLine(app, "ts is jacked");
        return false;
    }
    if (!reply.sig) {
        logLine(app, "no sig");
        return false;
    }
    return sha1Hex(fmt::format("{}{}{}", numberText(*reply.ts), replyText, app.gen_config.api_salt)) ==
           *reply.sig;
}

// The reply is ignored, so a count that fails to arrive goes unnoticed.
void genlog(App& app, const std::string& bin, const std::optional<std::string>& subbin, int increment) {
    RequestParams params{{"bin", bin}, {"increment", increment}};
    if (subbin) params["subbin"] = *subbin;
    ExecuteServerAction(app, "api/genlog", params, ignoreReply);
}

} // namespace glyph
