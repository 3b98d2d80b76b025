/*
 * Holds the fixed list of phrase categories, turns it into JSON records and decides which
 * categories a player may use. A category is open when it costs nothing or when the unlocks table
 * has a row for it and that player. Buying checks this first, then charges, then adds the row.
 */
#include "server/categories.hpp"

#include "server/players.hpp"

#include <algorithm>

namespace glyph::server {
namespace {

// The size must match the rows: with too few, the remaining entries would have a null name and
// cost 0. Ids must stay unique and unchanged, since findCategory returns the first match and the
// unlocks table stores them.
constexpr std::array<Category, 10> samples{{
    {1, "In the Kitchen", 0, false, {"A WHISTLING KETTLE", "WARM BREAD AND BUTTER", "THE LAST CLEAN SPOON"}},
    {2, "Weather", 0, false, {"FOG ON THE RIVER", "A SUDDEN SUMMER STORM", "FIRST FROST OF AUTUMN"}},
    {3, "Animals", 0, false, {"A SLEEPY BARN OWL", "OTTERS HOLDING HANDS", "GEESE FLYING SOUTH"}},
    {4, "On the Road", 5, false, {"THE SCENIC ROUTE", "A FOLDED PAPER MAP", "NEXT STOP THE SEASIDE"}},
    {5, "Night Sky", 5, true, {"A THIN CRESCENT MOON", "COUNTING FALLING STARS", "THE RINGS OF SATURN"}},
    {6, "In the Garden", 5, true, {"A ROW OF SUNFLOWERS", "MUDDY RUBBER BOOTS", "BEES IN THE LAVENDER"}},
    {7, "Music Room", 10, true, {"A BORROWED VIOLIN", "HUMMING THE CHORUS", "ONE MORE ENCORE"}},
    {8, "Under the Sea", 10, true, {"A FOREST OF KELP", "THE SHY OCTOPUS", "SUNKEN TREASURE"}},
    {9, "Game Night", 15, true, {"ROLLING DOUBLE SIXES", "THE MISSING PUZZLE PIECE", "BEST OF THREE"}},
    {10,
     "Tall Tales",
     50,
     false,
     {"A DRAGON WITH HICCUPS", "THE FISH THAT GOT AWAY", "A LADDER TO THE CLOUDS"}},
}};

} // namespace

std::span<const Category> categories() {
    return samples;
}

const Category& findCategory(Id id) {
    const auto found = std::ranges::find(samples, id, &Category::id);
    if (found == samples.end()) throw Refusal("Category not found");
    return *found;
}

Json categoryRecord(const Category& category) {
    return {{"id", category.id},
            {"name", category.name},
            {"cost", category.cost},
            {"num_phrases", category.phrases.size()},
            {"public", category.cost == 0 ? 1 : 0}};
}

Json categoryRecords() {
    Json records = Json::array();
    for (const Category& category : samples) records.push_back(categoryRecord(category));
    return records;
}

Json phraseRecords() {
    Json records = Json::array();
    // Phrase ids count on through the categories: the first has 1 to 3, and the second starts at
    // 4. Adding a phrase or moving a row therefore renumbers those after it.
    for (const Category& category : samples)
        for (const char* phrase : category.phrases)
            records.push_back({{"id", records.size() + 1}, {"category_id", category.id}, {"phrase", phrase}});
    return records;
}

Json unlockedCategoryIds(Call& call) {
    return call.db.column("SELECT category_id FROM unlocks WHERE player_id = ?", {call.player});
}

bool isOpen(const Category& category, const Json& unlocked_ids) {
    return category.cost == 0 ||
           std::find(unlocked_ids.begin(), unlocked_ids.end(), category.id) != unlocked_ids.end();
}

void grantCategory(Call& call, Id id) {
    call.db.run("INSERT OR IGNORE INTO unlocks VALUES (?, ?)", {call.player, id});
}

void buyCategory(Call& call, Id id) {
    const Category& category = findCategory(id);
    // Returning here keeps a player from paying twice. Since the charge comes before the grant, a
    // charge that throws grants nothing.
    if (isOpen(category, unlockedCategoryIds(call))) return;
    spendCoins(call, category.cost);
    grantCategory(call, id);
}

} // namespace glyph::server
