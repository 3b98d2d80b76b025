#pragma once

#include "account/merge.hpp"
#include "frame/requests.hpp"

// The one shape that the player layer's server actions share.

namespace glyph::user {

using DataListener = std::function<void(const Json& data)>;
using ErrorListener = std::function<void(const std::string& error)>;

struct ServerOperation {
    std::string action;
    RequestParams params;
    /// Shows the activity indicator until the reply comes.
    bool indicator = true;
    /// Absent for a reply that is not merged.
    std::optional<MergeMode> merge = MergeMode::plain;

    /// Runs first, whatever the outcome.
    std::function<void(const ReplyEnvelope&)> onReply;
    /// Runs after the merge.
    DataListener onSuccess;
    /// Is handed the text of a failure that has one. Without it the text goes to an error box.
    ErrorListener onError;
    /// Without it a missing reply shows nothing, and one that cannot be decoded is a failure like any other.
    Task onNoReply;
};

void send(App& app, ServerOperation operation);

using ReplyListener = std::function<void(const ReplyEnvelope&, const NetworkEvent&)>;
/// Sends an action and parses its reply. When the player who asked has been logged out or replaced
/// meanwhile, the reply comes without its `data`.
void askServer(App& app, std::string_view action, const RequestParams& params, ReplyListener onReply);

/// For a reaction that shows nothing.
inline constexpr auto ignore = [](const auto&...) {};
/// Writes a failure into the open form's `error` label.
ErrorListener intoForm(App& app);
Task resetClient(App& app);
/// Opens the screen with the parameters of the one that is current by then, and the data as their `result`.
DataListener reenter(App& app, const std::string& screen);

/// Leaves the parameter out when there is no value.
void addIfPresent(RequestParams& params, const std::string& key, const std::optional<std::string>& value);
/// A screen change closes a notice, so one that goes with a rebuild is shown after it.
void showFadingNotice(App& app, const std::string& text);
/// Unlike ShowError itself, it also works in the frame in which a form was told to close.
void showErrorBox(App& app, const std::string& text);
/// Whether the server itself gave its verdict: a broken reply, or the failure of a server, is none.
bool isVerdict(const ReplyEnvelope& reply, const NetworkEvent& event);
/// Tells the error handler that an action got no reply, and on which screen.
void reportMissingReply(App& app, const std::string& heading);

} // namespace glyph::user
