/*
 * Picks a category's phrases out of the player record and filters out the solved ones.
 */
#include "matches/phrases.hpp"

namespace glyph::matches {

std::vector<Json> phrasesOf(const App& app, const std::string& category_id) {
    std::vector<Json> phrases;
    if (!app.user.info) return phrases;
    // Phrases without a textual id are left out, because unsolved looks them up by id.
    for (const Json& phrase : elements((*app.user.info)["phrases"]))
        if (asText(member(phrase, "category_id")) == category_id && asText(member(phrase, "id")))
            phrases.push_back(phrase);
    return phrases;
}

// Works on its own copy of the records, so the caller's list stays whole for counting.
std::vector<Json> unsolved(const App& app, std::vector<Json> phrases) {
    std::erase_if(phrases, [&app](const Json& phrase) {
        return app.appstate.app_state.phrases_completed.contains(memberText(phrase, "id"));
    });
    return phrases;
}

} // namespace glyph::matches
