#pragma once

#include "frame/app.hpp"

namespace glyph {

/// A category of phrases.
struct CategoryRecord {
    std::string id;
    std::string name;
    int cost = 0; // coins
    int num_phrases = 0;
    /// `public` on the wire: open to every player.
    bool is_public = false;
};

/// Absent without an id.
std::optional<CategoryRecord> readCategory(const Json& record);
/// The sound entries of a list, in its order.
std::vector<CategoryRecord> readCategories(const Json& list);
Json toJson(const CategoryRecord& category);

/// Whether the id is among the player's `category_ids`.
bool ownsCategory(const App& app, const std::string& id);
/// Whether the category is public or the player owns it.
bool is_unlocked(const App& app, const CategoryRecord& category);

} // namespace glyph
