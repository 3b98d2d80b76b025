/*
 * Chooses the tutorial that is due on the current screen, lays it over the page and remembers that
 * it was seen. offerTutorial asks GetTutorial, which checks whether anything is left, takes the
 * screen's first unseen id, has its overlay built and marks it complete. The seen ids are
 * comma-separated text kept both in the player record and in a table on the device; reading merges
 * the two, and marking writes the merged list to both.
 */
#include "dormant/tutorials/tutorials.hpp"

#include "account/settings_actions.hpp"
#include "dormant/tutorials/callouts.hpp"
#include "frame/format.hpp"
#include "frame/table_store.hpp"
#include "frame/tables.hpp"
#include "kit/activity.hpp"

namespace glyph::TutorialUtils {
namespace {

/// The server never learns the list, so the device keeps it: a stored table, by player id.
constexpr const char* storeName = "tutorials_complete";

// A table that is missing or is not an object counts as empty, so callers can index the result by
// player id.
Json storedLists(App& app) {
    Json lists = loadTable(app.engine, storeName).value_or(Json());
    return lists.is_object() ? lists : Json::object();
}

// Replaces this player's entry alone; the lists of others who play on the device stay. The list is
// copied from the player record, so that has to be updated first.
void storeUserInDB(App& app, const PlayerInfo& player) {
    Json lists = storedLists(app);
    lists[player.text("id")] = player["tutorials_complete"];
    saveTable(app.engine.files, lists, storeName);
}

/// Those that the device has stored and those in the player record, each once.
std::vector<std::string> completedIds(App& app, const PlayerInfo& player) {
    // Stored "home_1,home_2" and a record of "home_2,arena" give home_1, home_2, arena.
    const std::string stored = asText(member(storedLists(app), player.text("id"))).value_or("");
    std::vector<std::string> ids;
    for (const std::string& list : {stored, player.text("tutorials_complete")})
        for (const std::string& id : explode(',', list))
            if (!id.empty() && !in_table(id, ids)) ids.push_back(id);
    return ids;
}

// The two opponent tutorials exclude each other: one needs a hostile visit, the other a scouting
// visit that is not hostile.
bool suitsThisVisit(const std::string& id, const PageParams& params) {
    const bool hostile = params.type == "hostile";
    if (id == "opponent_detail_hostile") return hostile;
    if (id == "opponent_detail") return params.mode == "scouting" && !hostile;
    return true;
}

/// A screen's later tutorials wait while its first unseen one is held back.
std::optional<std::string> dueId(App& app) {
    const Registry& registry = app.globalRegistry;
    // There must be a player here; GetTutorial makes sure by asking NeedsTutorial first.
    const std::vector<std::string> completed = completedIds(app, *app.user.info);
    // A local copy, because looking up a screen that has no tutorials adds an empty list to the
    // map.
    TutorialTable table = GetTutorialIDs();
    for (const std::string& id : table.ids[registry.current_page_name])
        if (!in_table(id, completed))
            return suitsThisVisit(id, registry.current_page_params) ? std::optional(id) : std::nullopt;
    return std::nullopt;
}

} // namespace

TutorialTable GetTutorialIDs() {
    TutorialTable table{{{"home", {"home_1", "home_2"}},
                         {"scavenge", {"scavenge"}},
                         {"workbench", {"workbench"}},
                         {"stash", {"stash"}},
                         {"arena", {"arena"}},
                         {"store", {"store"}},
                         {"loot_detail", {"loot_detail", "loot_detail_2"}},
                         {"opponent_detail", {"opponent_detail", "opponent_detail_hostile"}}}};
    // Taken from the table so that it follows when ids are added; NeedsTutorial measures the seen
    // ids against it.
    table.total_count = nested_count(table.ids);
    return table;
}

bool NeedsTutorial(App& app) {
    const auto& player = app.user.info;
    if (!player || asNumber((*player)["tutorial"]) == 1) return false;
    if (count(completedIds(app, *player)) < GetTutorialIDs().total_count) return true;
    // Reached when the last id has been seen. With the 1 set, later calls can stop at the first
    // test.
    user::setTutorial(app, 1);
    return false;
}

std::optional<TutorialRecord> GetTutorial(App& app) {
    const auto id = NeedsTutorial(app) ? dueId(app) : std::nullopt;
    if (!id) return std::nullopt;
    const TutorialRecord record = tutorials::buildOverlay(app, *id);
    if (const auto& page = app.globalRegistry.current_page) page->tutorial = record;
    // Marked when built, not when dismissed, so the next call on the home screen moves from home_1
    // to home_2.
    MarkComplete(app, *id);
    return record;
}

void MarkComplete(App& app, const std::string& id) {
    auto& player = app.user.info;
    if (!player || id.empty()) return;
    std::vector<std::string> ids = completedIds(app, *player);
    if (!in_table(id, ids)) ids.push_back(id);
    // By now the list holds at least `id`, so there is something to join.
    player->account["tutorials_complete"] = *implode(",", ids);
    storeUserInDB(app, *player);
}

void offerTutorial(App& app) {
    const Ref<PageGroup> page = app.globalRegistry.current_page;
    // These tests come before GetTutorial because that marks the tutorial as seen; one that could
    // not be shown would be lost.
    if (!page || page->attached<TutorialOptions>()._tutorial_not_allowed ||
        GameUtils::ActivityIndicatorStatus(app))
        return;
    const auto record = GetTutorial(app);
    if (!record) return;
    // The callouts are laid out for content that begins under the top bar, the skip button for the bar
    // itself.
    if (page->scroll_group)
        page->scroll_group->insert(record->scroll);
    else
        page->insert(record->scroll)->y = 52;
    page->insert(record->fixed)->y = 14;
}

} // namespace glyph::TutorialUtils
