#pragma once

#include "engine/ports.hpp"

namespace glyph {

struct SocialEvent {
    enum class Type { session, request, dialog, apprequests, other };
    enum class Phase { none, login, loginFailed, loginCancelled, logout };
    Type type = Type::other;
    Phase phase = Phase::none;        // of a session event
    std::optional<std::string> token; // of a log-in; never to be logged
    /// Of a request, JSON text. Of a dialog, an address whose query holds the result:
    /// "fbconnect://success?request=7&to%5B0%5D=12".
    std::string response;
    bool isError = false;
    bool didComplete = false; // of a dialog
};

using SocialListener = std::function<void(const SocialEvent&)>;
using SocialParams = std::map<std::string, std::string>;

/// The social network's client. Every event goes to the listener of the last log-in, in a later frame.
class Social : public Port {
public:
    virtual void login(const std::string& appId, SocialListener listener,
                       const std::vector<std::string>& permissions = {}) = 0;
    /// A graph request, such as "me" or "me/friends".
    virtual void request(const std::string& path, const std::string& method = "GET",
                         const SocialParams& params = {}) = 0;
    /// `showDialog("apprequests", {{"message", "..."}})`.
    virtual void showDialog(const std::string& name, const SocialParams& params) = 0;
    virtual void logout() = 0;
};

} // namespace glyph
