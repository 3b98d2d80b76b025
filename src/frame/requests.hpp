#pragma once

#include "engine/ports.hpp"
#include "frame/format.hpp"
#include "frame/json.hpp"

// The game server's protocol: a signed HTTP GET for each action, answered by a JSON envelope.

namespace glyph {

struct App;

/// A text or a number, in the form in which it is signed and sent.
struct ParamValue {
    ParamValue() = default;
    ParamValue(std::string value) : text(std::move(value)) {}
    ParamValue(const char* value) : text(value) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> ParamValue(Number value)
        : text(numberText(static_cast<double>(value))) {}

    std::string text;
};

/// Kept in byte order, which is the order of signing.
using RequestParams = std::map<std::string, ParamValue>;

struct ReplyEnvelope {
    /// 1 is success and 0 a refusal; absent when there was no reply or it is no number.
    std::optional<double> success;
    /// For the player, on failure.
    std::optional<std::string> error;
    Json data;
    std::vector<std::string> message;
    std::optional<double> server_time;
    std::optional<double> ts;
    std::optional<std::string> sig;
    /// There was no usable reply.
    bool was_nil = false;

    bool succeeded() const { return success == 1; }
};

/// The address of the action: the parameters, the request envelope and the signature over both.
std::string buildRequestUrl(const App& app, std::string_view action, RequestParams params);

/// Sends the action. The callback runs in a later frame, under fxpcall, whether or not a reply came.
void ExecuteServerAction(App& app, std::string_view action, const RequestParams& params,
                         NetworkListener callback);
/// The blocking form: answers the reply's `payload`.
Json ExecuteServerAction(App& app, std::string_view action, const RequestParams& params);

inline void ignoreReply(const NetworkEvent&) {}

ReplyEnvelope parse_async_response(App& app, const NetworkEvent& event);

namespace NetworkApi {
bool validate_sig(const App& app, const ReplyEnvelope& reply, std::string_view replyText);
}

/// Adds to a usage counter on the server, without waiting.
void genlog(App& app, const std::string& bin, const std::optional<std::string>& subbin = std::nullopt,
            int increment = 1);

} // namespace glyph
