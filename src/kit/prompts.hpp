#pragma once

#include "frame/operations.hpp"
#include "kit/notices.hpp"

// The prompts of a game with alliances between players.

namespace glyph {

/// What their buttons call. This game defines none of them: `app.attached<AllianceOperations>()`.
struct AllianceOperations {
    /// The verdict is "accept" or "reject".
    Slot<void(const std::string& playerId, const Json& message, const std::string& verdict)> MessageResponse{
        "MessageResponse"};
    Slot<void(const Json& friendRecord)> PromptMessageSend{"PromptMessageSend"};
    Slot<void(const std::string& friendId, const std::string& change)> modifyFriend{"modifyFriend"};
};

namespace GameUtils {

/// Asks the player to answer a message record. False when a modal is open, and it was queued.
bool PromptMessage(App& app, const Json& message, const NoticeOptions& options = {});
bool PromptFriendActions(App& app, const Json& friendRecord);

} // namespace GameUtils
} // namespace glyph
