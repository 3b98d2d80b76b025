#pragma once

#include "frame/app.hpp"

namespace glyph {

struct MessagingOptions {
    std::optional<std::string> title;
    /// The message being answered; with one, and no title, the form is headed "Reply".
    std::optional<std::string> reply_message;
    /// Runs after a successful send.
    Task onComplete;
};

struct PostingOptions {
    /// Receives the typed text when "Invite" is tapped.
    std::string message;
};

namespace GameUtils {

/// Sends a chat message to the opponent in that match.
void ShowMessagingModal(App& app, const std::string& match_id, const MessagingOptions& options = {});
void ShowFacebookPostingModal(App& app, const std::string& message = "",
                              std::shared_ptr<PostingOptions> options = std::make_shared<PostingOptions>());

} // namespace GameUtils
} // namespace glyph
