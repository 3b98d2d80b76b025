/*
 * Reads and writes phrase categories as JSON and tells whether a category is open to the player.
 */
#include "account/category_record.hpp"

#include "frame/fields.hpp"

namespace glyph {

// Pairs wire keys with members; `is_public` alone has another name there, `public`.
template <class Visit>
void fields(CategoryRecord& c, Visit visit) {
    visit("id", c.id);
    visit("name", c.name);
    visit("cost", c.cost);
    visit("num_phrases", c.num_phrases);
    visit("public", c.is_public);
}

std::optional<CategoryRecord> readCategory(const Json& record) {
    CategoryRecord category;
    readFields(record, category);
    // An entry without an id is refused here, which is how readCategories comes to leave it out.
    if (category.id.empty()) return std::nullopt;
    return category;
}

std::vector<CategoryRecord> readCategories(const Json& list) {
    std::vector<CategoryRecord> categories;
    for (const Json& record : elements(list))
        if (auto category = readCategory(record)) categories.push_back(std::move(*category));
    return categories;
}

Json toJson(const CategoryRecord& category) {
    return writeFields(category);
}

bool ownsCategory(const App& app, const std::string& id) {
    // Without a player record the answer is false, and an entry that has no text form matches no
    // id.
    return app.user.info && std::ranges::any_of(elements(member(app.user.info->data, "category_ids")),
                                                [&id](const Json& owned) { return asText(owned) == id; });
}

bool is_unlocked(const App& app, const CategoryRecord& category) {
    return category.is_public || ownsCategory(app, category.id);
}

} // namespace glyph
