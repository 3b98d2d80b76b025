#pragma once

#include "frame/app.hpp"

namespace glyph {

struct MatchRecord;

struct ChatText {
    Ref<Group> messages_group;
    /// Who wrote the first message of the list; absent when the chat is empty.
    std::optional<std::string> last_chatter;
};

namespace GameUtils {

/// The first player's lines stand at the left and the second's at the right, whoever is looking.
ChatText GetChatText(App& app, const MatchRecord& record);

} // namespace GameUtils
} // namespace glyph
