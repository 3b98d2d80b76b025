/*
 * Turns one request into a signed JSON reply. The signature is checked first, then the action is
 * looked up and run in a transaction, where the caller is identified and, if known, has
 * settleMatches run before the action itself. A Refusal becomes a reply with success 0, while
 * other exceptions pass through.
 */
#include "server/api.hpp"

#include "server/matches.hpp"
#include "server/secrets.hpp"
#include "server/site.hpp"

#include <ctime>

namespace glyph::server {
namespace {

Action findAction(std::string_view name) {
    for (const auto table :
         {accountActions, serviceActions, socialActions, shopActions, matchActions, leaderActions})
        for (const Action& action : table())
            if (action.name == name) return action;
    throw Refusal("Unknown action");
}

void checkSignature(const Call& call, const std::string& salt) {
    std::string signed_text;
    // For a single parameter name=bob the signed text is "name=bob:" followed by the salt. The
    // signature is left out, since it cannot cover itself.
    for (const auto& [key, value] : call.params)
        if (key != "sig") signed_text += key + "=" + value + ":";
    if (!sameSecret(sha1Hex(signed_text + salt), call.text("sig"))) throw Refusal("Invalid signature");
}

// Only the token says who is calling; `user_id` proves nothing.
void identify(Call& call, Access access) {
    // An unknown token gives player 0, which is refused only where the action needs a player.
    call.player =
        call.db.number("SELECT player_id FROM tokens WHERE hash = ?", {hashToken(call.text("api_token"))})
            .value_or(0);
    if (!call.player && access == Access::player) throw Refusal("Please log in again");
}

Json perform(Call& call, const Action& action) {
    Json data;
    call.db.transaction([&] {
        identify(call, action.access);
        if (call.player) settleMatches(call);
        data = action.answer(call);
    });
    // SQLite cannot checkpoint inside a write transaction, so this has to follow the commit.
    if (action.paid_for) call.db.script("PRAGMA wal_checkpoint(FULL)");
    return data;
}

} // namespace

Response answerAction(Database& db, const Options& options, std::string_view name, const Request& request) {
    Call call{.db = db,
              .params = request.params,
              .site = siteAddress(options, request),
              .now = options.clock ? options.clock() : std::time(nullptr)};
    Json envelope{{"ts", call.now}, {"server_time", call.now}};
    try {
        checkSignature(call, options.api_salt);
        envelope["data"] = perform(call, findAction(name));
        envelope["success"] = 1;
        envelope["message"] = call.notices;
    } catch (const Refusal& refusal) {
        envelope["success"] = 0;
        envelope["error"] = refusal.what();
        envelope["message"] = Json::array({refusal.what()}); // a refused purchase shows only this
    }
    // The signature covers the reply without its own member.
    const auto write = [&envelope] { return envelope.dump(-1, ' ', false, Json::error_handler_t::replace); };
    // The right side of the assignment is evaluated first, so write() runs before the sig member
    // is added.
    envelope["sig"] = sha1Hex(std::to_string(call.now) + write() + options.api_salt);
    return {.content_type = "application/json", .body = write()};
}

} // namespace glyph::server
