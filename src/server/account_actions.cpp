/*
 * Answers the requests that create players, log them in and change their own details. The table at
 * the end pairs each request name with a handler and the access it needs. Handlers read parameters
 * from the Call, throw Refusal for bad input and store values through setColumn. Those that change
 * details end with playerReply, those that log in with logInAs.
 */
#include "server/call.hpp"
#include "server/players.hpp"
#include "server/secrets.hpp"

#include <algorithm>

namespace glyph::server {
namespace {

constexpr std::int64_t highest_level = 1'000'000'000;
constexpr std::size_t longest_detail = 254;

// A password stays in its base64url form, which hashes as well as any. Three bytes take four characters.
std::string newPassword(const Call& call) {
    const std::string password = call.text("password");
    // Only characters before the "=" padding count, so the shortest accepted password has three
    // bytes: "abc" arrives as "YWJj" and passes, while "ab" arrives as "YWI=" and counts as three
    // characters.
    if (std::min(password.find('='), password.size()) < 4) throw Refusal("That password is too short");
    return password;
}

void claim(Call& call, const char* column, const std::string& value, const char* when_taken) {
    // A value that nobody holds falls back to the caller's own id, so this refuses only when
    // another player has it, and saving one's own current value again is accepted.
    if (findPlayer(call.db, column, value).value_or(call.player) != call.player) throw Refusal(when_taken);
    setColumn(call, column, value);
}

void claimEmail(Call& call) {
    const std::string email = call.text("email");
    const std::size_t at = email.find('@');
    if (at == 0 || at == std::string::npos || email.ends_with('@') || email.size() > longest_detail)
        throw Refusal("That is not an email address");
    claim(call, "email", email, "That email address is already in use");
}

// The log-in form takes either, and only an e-mail address holds an "@".
std::optional<Id> findByLogInName(Call& call) {
    const std::string name = call.text("email");
    return findPlayer(call.db, name.find('@') == std::string::npos ? "username" : "email", name);
}

Json signUp(Call& call) {
    return logInAs(call, createPlayer(call));
}

Json logIn(Call& call) {
    const Id player = findByLogInName(call).value_or(0);
    // A NULL hash is left out of the column, so a player without a password looks the same here as
    // an unknown name, and both get the same refusal as a wrong password.
    const Json hash = call.db.column("SELECT password_hash FROM players WHERE id = ?", {player});
    if (hash.empty() || !passwordMatches(call.text("password"), hash.front().get<std::string>()))
        throw Refusal("Wrong email or password");
    return logInAs(call, player);
}

Json logInOrSignUp(Call& call) {
    if (findByLogInName(call)) return logIn(call);
    // The player is created before the address and password are checked, and a refusal from either
    // undoes it with the transaction. An unknown name without an "@" ends that way, in claimEmail.
    const Id player = createPlayer(call);
    claimEmail(call);
    setColumn(call, "password_hash", hashPassword(newPassword(call)));
    return logInAs(call, player);
}

// The client's `coins` is only its copy of our balance, and a stale one would undo a purchase.
Json syncProgress(Call& call) {
    // Without the parameter the level stays as it is; a level of 0 is stored as 1.
    if (call.params.contains("current_level"))
        setColumn(call, "current_level",
                  std::clamp<std::int64_t>(call.number("current_level"), 1, highest_level));
    return playerReply(call);
}

Json setPassword(Call& call) {
    setColumn(call, "password_hash", hashPassword(newPassword(call)));
    return playerReply(call);
}

Json setUsername(Call& call) {
    const std::string name = call.text("username");
    if (name.size() < 3) throw Refusal("That username is too short");
    if (name.size() > 20) throw Refusal("That username is too long");
    // findByLogInName takes a name with an "@" for an email address, so such a username could
    // never log in.
    if (name.find('@') != std::string::npos) throw Refusal("A username cannot contain @");
    claim(call, "username", name, "That username is taken");
    return playerReply(call);
}

Json setEmail(Call& call) {
    claimEmail(call);
    return playerReply(call);
}

Json resetPassword(Call& call) {
    if (!findByLogInName(call)) throw Refusal("No player has that email address");
    return {{"message", "The local server sends no email, so your password is unchanged"}};
}

Json setDetail(Call& call, const char* column, const char* key) {
    if (call.text(key).size() > longest_detail) throw Refusal("That is too long");
    setColumn(call, column, call.text(key));
    return playerReply(call);
}

Json setSwitch(Call& call, const char* column, const char* key) {
    // Every number but 0 counts as on, so 2 is stored as 1. A missing parameter is refused.
    setColumn(call, column, call.number(key) != 0 ? 1 : 0);
    return playerReply(call);
}

} // namespace

// Handlers marked player run only with a known caller, since identify refuses the rest; those
// marked anyone may find call.player at 0.
Actions accountActions() {
    using enum Access;
    return {
        {"user_create_noinfo", anyone, signUp},
        {"user_login_or_create_email", anyone, logInOrSignUp},
        {"user_login_email", anyone, logIn},
        {"reset_password", anyone, resetPassword},
        {"user_info", player, playerReply},
        {"sync_user", player, syncProgress},
        {"set_password", player, setPassword},
        {"set_username", player, setUsername},
        {"set_email", player, setEmail},
        {"set_twitter", player, [](Call& c) { return setDetail(c, "twitter_username", "twitter_username"); }},
        {"set_cell_number", player, [](Call& c) { return setDetail(c, "cell_number", "cell_number"); }},
        {"set_notifications", player,
         [](Call& c) { return setDetail(c, "notification_options", "options"); }},
        {"set_tutorial", player, [](Call& c) { return setSwitch(c, "tutorial", "value"); }},
        {"toggle_random_matchups", player,
         [](Call& c) { return setSwitch(c, "allow_random_matchups", "allow"); }},
        {"toggle_notifications", player,
         [](Call& c) { return setSwitch(c, "allow_notifications", "allow"); }},
    };
}

} // namespace glyph::server
