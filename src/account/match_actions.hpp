#pragma once

#include "frame/app.hpp"

// Two-player matches and their phrase categories. Ids are texts, as asText gives them.

namespace glyph::user {

/// The target "0" is the computer.
void createMatch(App& app, const std::string& target, bool by_social_id = false);
void createGame(App& app, const std::string& match_id, const std::string& category_id);
void deleteMatch(App& app, const std::string& match_id);
/// Sends the open form's `message_content`.
void sendMessage(App& app, const std::string& match_id, Task onComplete = {});

void shuffleCategories(App& app, const std::string& match_id);
/// Opens "categories" again with the reply as `result`.
void getCategories(App& app);
void unlockCategory(App& app, const std::string& category_id);

} // namespace glyph::user
