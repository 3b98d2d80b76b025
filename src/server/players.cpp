/*
 * Builds the player's record and makes the basic changes to the `players` table. Most functions
 * work on `call.player`, so logInAs() and createPlayer() set it before they call any of the
 * others. playerReply() gathers the account, other players, matches, categories and level
 * scenarios afresh from the current state, so changes must come before it to show in the reply.
 */
#include "server/players.hpp"

#include "server/categories.hpp"
#include "server/levels.hpp"
#include "server/matches.hpp"
#include "server/secrets.hpp"

#include <fmt/format.h>

namespace glyph::server {
namespace {

constexpr std::int64_t welcome_coins = 25;

// The password hash itself stays here; the client learns only whether there is one. The caller
// must have a row, or value() throws.
Json accountRecord(Call& call) {
    return call.db
        .row("SELECT id, username, ifnull(email, '') AS email, ifnull(email, '') AS email_username, "
             "password_hash IS NOT NULL AS password_set, facebook_id, facebook_name, facebook_email, "
             "iif(facebook_id IS NULL, NULL, 1) AS has_fb_token, avatar, twitter_username, cell_number, "
             "notification_options, allow_random_matchups, allow_notifications, tutorial, coins, "
             "current_level "
             "FROM players WHERE id = ?",
             {call.player})
        .value();
}

void addOtherPlayers(Call& call, Json& user) {
    Database& db = call.db;
    user["favorites"] = Json::array();
    for (const Json& id : db.column("SELECT other_id FROM favorites WHERE player_id = ?", {call.player}))
        user["favorites"].push_back(publicRecord(db, id));
    user["blocks"] = db.rows("SELECT other_id AS blockid FROM blocks WHERE player_id = ?", {call.player});
    // An invitation counts as accepted once the friend plays.
    user["completed_invites"] =
        db.column("SELECT facebook_id FROM invites JOIN players USING (facebook_id) WHERE player_id = ?",
                  {call.player});
    user["matches"] = matchRecords(call);
}

// Nothing here depends on the caller; what they have unlocked is sent apart, under `userdata`.
void addPhraseGame(Json& user) {
    user["categories"] = categoryRecords();
    user["bundle_categories"] = Json::array();
    for (const Category& category : categories())
        if (category.in_bundle) user["bundle_categories"].push_back(categoryRecord(category));
    user["bundle_offer_price"] = "2.99";
    user["phrases"] = phraseRecords();
    user["levelup_requirement"] = 2;
    user["busts"] = 3;
    user["spins"] = 10;
}

} // namespace

Json playerReply(Call& call) {
    Json reply{{"recharge_time", 30},     {"max_lives", 5},        {"lives", 5},
               {"initial_target", 3},     {"fail_ad_percent", 30}, {"show_earn_tab", true},
               {"show_rate_banner", true}};
    Json& user = reply["user"] = accountRecord(call);
    user["audio_enabled"] = 1;
    addOtherPlayers(call, user);
    addPhraseGame(user);
    reply["userdata"]["category_ids"] = unlockedCategoryIds(call);
    reply["scenarios"] = scenariosFor(user["current_level"]);
    return reply;
}

Json logInAs(Call& call, Id player) {
    // The table keeps only the hash, so this reply is the one place where the token itself can be
    // handed over.
    const std::string token = newToken();
    call.db.run("INSERT INTO tokens VALUES (?, ?)", {hashToken(token), player});
    call.player = player;
    // Settled before the reply is built, so that its coins and matches include those that ended
    // while the player was away.
    settleMatches(call);
    Json reply = playerReply(call);
    reply["api_token"] = token;
    return reply;
}

Id createPlayer(Call& call) {
    call.player =
        call.db.number("INSERT INTO players (coins) VALUES (?) RETURNING id", {welcome_coins}).value();
    // Someone may have picked the obvious name for themselves.
    Id suffix = call.player;
    while (findPlayer(call.db, "username", fmt::format("Player{}", suffix))) ++suffix;
    setColumn(call, "username", fmt::format("Player{}", suffix));
    grantCategory(call, welcome_category_id);
    addSampleMatch(call);
    return call.player;
}

Json publicRecord(Database& db, Id player) {
    const auto record =
        db.row("SELECT id, username, facebook_id, avatar FROM players WHERE id = ?", {player});
    if (!record) throw Refusal("Player not found");
    return *record;
}

// SQL cannot bind a column name, so it is formatted into the text, while the value and the id are
// bound.
void setColumn(Call& call, const char* column, const Database::Value& value) {
    call.db.run(fmt::format("UPDATE players SET {} = ? WHERE id = ?", column), {value, call.player});
}

// The column's own collation applies, so a username or email matches whatever the case of its
// ASCII letters.
std::optional<Id> findPlayer(Database& db, const char* column, const std::string& value) {
    return db.number(fmt::format("SELECT id FROM players WHERE {} = ?", column), {value});
}

void earnCoins(Call& call, std::int64_t coins) {
    call.db.run("UPDATE players SET coins = coins + ? WHERE id = ?", {coins, call.player});
}

void spendCoins(Call& call, std::int64_t coins) {
    // The test and the payment are one statement: with too few coins no row matches, nothing
    // changes and the count of 0 leads to the refusal. Exactly enough coins will do, and leaves 0.
    if (!call.db.run("UPDATE players SET coins = coins - ?1 WHERE id = ?2 AND coins >= ?1",
                     {coins, call.player}))
        throw Refusal("You do not have enough coins");
}

} // namespace glyph::server
