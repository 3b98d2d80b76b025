/*
 * Links players to social accounts and to one another. The favorite and block actions share
 * relate, and the two lookups share search. Other players are described through publicRecord, the
 * caller through playerReply. Linking an account is open to callers without a player and can
 * change which player the call acts for; the other actions require one.
 */
#include "server/call.hpp"
#include "server/players.hpp"
#include "server/schema.hpp"

namespace glyph::server {
namespace {

// There is no network to ask about the access token, so it is neither checked nor kept. The request's
// signature vouches for the simulated client.
Json connectSocialAccount(Call& call) {
    const std::string social_id = call.text("facebook_id");
    const auto owner = findPlayer(call.db, "facebook_id", social_id);
    // An id must be all digits and come with some token. An id owned by a sample player is refused
    // too, so nobody can take over a sample by linking to it.
    if (!allDigits(social_id) || call.text("facebook_access_token").empty() ||
        (owner && *owner <= last_sample_id))
        throw Refusal("That Facebook account cannot be linked");

    // The caller is remembered because the next steps may replace call.player. An existing owner
    // of the social id wins, even over a player already signed in; otherwise the present player is
    // kept, or a new one is made.
    const Id caller = call.player;
    if (owner) call.player = *owner;
    if (!call.player) createPlayer(call);
    // Each name serves as both request parameter and column. The writes come after the player is
    // settled, so that they land in the right record.
    for (const char* column : {"facebook_id", "facebook_name", "facebook_email"})
        setColumn(call, column, call.text(column));
    // A login reply is needed only if the player changed. Caller 0 with owner 42 becomes 42 and is
    // logged in; caller 42 with owner 42 just gets the player reply.
    return call.player == caller ? playerReply(call) : logInAs(call, call.player);
}

Json friendsPlaying(Call& call) {
    Json friends = Json::array();
    // Ids that belong to no player are passed over, so the answer can be shorter than the request.
    for (const std::string& social_id : call.list("friend_fb_ids"))
        if (const auto id = findPlayer(call.db, "facebook_id", social_id))
            friends.push_back(publicRecord(call.db, *id));
    return {{"friends", friends}};
}

Json logInvites(Call& call) {
    for (const std::string& social_id : call.list("to"))
        call.db.run("INSERT OR IGNORE INTO invites VALUES (?, ?)", {call.player, social_id});
    return playerReply(call);
}

Json inviteByText(Call&) {
    throw Refusal("The local server cannot send text messages");
}

// `sql` takes the caller and the player named by the parameter `key`.
Json relate(Call& call, const char* key, const char* sql) {
    // The id is taken from the record that was found, not straight from the request.
    const Id other = publicRecord(call.db, call.number(key)).at("id");
    if (other == call.player) throw Refusal("That is you");
    // Each statement needs exactly two placeholders, the caller first and the other player second.
    call.db.run(sql, {call.player, other});
    return playerReply(call);
}

Json favorite(Call& call) {
    return relate(call, "favorite_id", "INSERT OR IGNORE INTO favorites VALUES (?, ?)");
}

Json unfavorite(Call& call) {
    return relate(call, "favorite_id", "DELETE FROM favorites WHERE player_id = ? AND other_id = ?");
}

Json block(Call& call) {
    return relate(call, "block_id", "INSERT OR IGNORE INTO blocks VALUES (?, ?)");
}

Json unblock(Call& call) {
    return relate(call, "block_id", "DELETE FROM blocks WHERE player_id = ? AND other_id = ?");
}

Json search(Call& call, const char* column) {
    // `column` names both the request parameter and the database column, so it must remain a
    // literal from the table below and not come from a request. When nobody is found, 0 is passed
    // on and publicRecord decides the answer.
    return {
        {"search_user", publicRecord(call.db, findPlayer(call.db, column, call.text(column)).value_or(0))}};
}

Json randomOpponent(Call& call) {
    // Blocks count in both directions: neither players the caller has blocked nor players who have
    // blocked the caller are drawn. The numbered ?1 lets the one argument fill all three places.
    const auto id = call.db.number("SELECT id FROM players WHERE allow_random_matchups AND id != ?1 "
                                   "AND id NOT IN (SELECT other_id FROM blocks WHERE player_id = ?1) "
                                   "AND id NOT IN (SELECT player_id FROM blocks WHERE other_id = ?1) "
                                   "ORDER BY random() LIMIT 1",
                                   {call.player});
    Json reply = playerReply(call);
    reply["random_user"] = publicRecord(call.db, id.value_or(0));
    return reply;
}

} // namespace

Actions socialActions() {
    using enum Access;
    return {
        {"user_connect_facebook", anyone, connectSocialAccount},
        {"facebook_friends_playing", player, friendsPlaying},
        {"log_fb_invites", player, logInvites},
        {"invite_sms", player, inviteByText},
        {"favorite", player, favorite},
        {"unfavorite", player, unfavorite},
        {"block", player, block},
        {"unblock", player, unblock},
        {"find_user_by_email", player, [](Call& call) { return search(call, "email"); }},
        {"find_user_by_username", player, [](Call& call) { return search(call, "username"); }},
        {"get_random_user", player, randomOpponent},
    };
}

} // namespace glyph::server
