/*
 * Handles what a player does to a match: start one, play a game, shuffle the categories, send a
 * message or delete it. Each handler first settles which match or opponent is meant, throws
 * Refusal when the step is not allowed, and then changes the database. The reply is built last by
 * playerReply(), so it shows the change.
 */
#include "server/call.hpp"
#include "server/categories.hpp"
#include "server/matches.hpp"
#include "server/players.hpp"
#include "server/schema.hpp"

namespace glyph::server {
namespace {

constexpr std::int64_t shuffle_price = 1;
constexpr std::size_t longest_message = 1000;

// Another player's match gets the same refusal as one that does not exist.
Id ownMatch(Call& call) {
    const auto id = call.db.number("SELECT id FROM matches WHERE id = ? AND player_id = ?",
                                   {call.number("match_id"), call.player});
    if (!id) throw Refusal("Match not found");
    return *id;
}

// `finished` stays NULL until the match is closed. A game counts as over from the second it ends:
// one started at 1000 ends at 1060, so the next is refused at 1059 and accepted at 1060.
Id matchAwaitingGame(Call& call) {
    const Id match = ownMatch(call);
    if (call.db.number("SELECT finished FROM matches WHERE id = ?", {match}))
        throw Refusal("That match is over");
    if (call.db.number("SELECT id FROM games WHERE match_id = ? AND ends > ?", {match, call.now}))
        throw Refusal("A game of that match is still under way");
    return match;
}

// An unknown Facebook id becomes 0, which no player has, so publicRecord() refuses it just as it
// refuses an unknown player id. Any other mode is taken to mean a player id.
Id chosenOpponent(Call& call) {
    const std::string mode = call.text("mode");
    if (mode == "computer") return computer_id;
    const Id id = mode == "facebook_id"
                      ? findPlayer(call.db, "facebook_id", call.text("target_user_id")).value_or(0)
                      : call.number("target_user_id");
    return publicRecord(call.db, id).at("id");
}

Json createMatch(Call& call) {
    const Id opponent = chosenOpponent(call);
    if (opponent == call.player) throw Refusal("You cannot play against yourself");
    // Both orders of the pair are looked up, so a block by either side stops the match.
    if (call.db.number("SELECT 1 FROM blocks WHERE (player_id, other_id) IN (VALUES (?1, ?2), (?2, ?1))",
                       {call.player, opponent}))
        throw Refusal("One of you has blocked the other");
    const Id match = addMatch(call, opponent);
    Json reply = playerReply(call);
    reply["cur_match_id"] = match;
    return reply;
}

// Picking a locked category buys it.
Json createGame(Call& call) {
    const Id match = matchAwaitingGame(call);
    const Id category = call.number("category_id");
    // This comes before addGame(), so a refused purchase adds no game.
    buyCategory(call, category);
    const Id game = addGame(call, match, category, call.now + game_seconds);
    Json reply = playerReply(call);
    reply["cur_match_id"] = match;
    reply["cur_game_id"] = game;
    return reply;
}

Json shuffleCategories(Call& call) {
    call.db.run("UPDATE matches SET shuffles = shuffles + 1 WHERE id = ?", {matchAwaitingGame(call)});
    spendCoins(call, shuffle_price);
    return playerReply(call);
}

Json sendMessage(Call& call) {
    const Id match = ownMatch(call);
    const std::string message = call.text("message");
    if (message.empty()) throw Refusal("Please enter a message");
    // The size is in bytes, so 500 two-byte letters already reach the limit.
    if (message.size() > longest_message) throw Refusal("That message is too long");
    addMessage(call, match, call.player, message);
    if (const std::string avatar = call.text("avatar"); !avatar.empty())
        call.db.run("UPDATE matches SET avatar = ? WHERE id = ?", {avatar, match});
    return playerReply(call);
}

// The match's games and messages go with it through ON DELETE CASCADE. A deleted win also stops
// counting on the leaderboards, which count the rows of `matches`.
Json deleteMatch(Call& call) {
    call.db.run("DELETE FROM matches WHERE id = ?", {ownMatch(call)});
    return playerReply(call);
}

} // namespace

Actions matchActions() {
    using enum Access;
    return {
        {"create_match", player, createMatch},
        {"create_game", player, createGame},
        {"shuffle_categories", player, shuffleCategories},
        {"match_send_message", player, sendMessage},
        {"delete_match", player, deleteMatch},
    };
}

} // namespace glyph::server
