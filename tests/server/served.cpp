/*
 * Runs a LocalServer on a database in a scratch folder and reaches it over HTTP. A request is
 * built and signed by address, fetched by send, and judged by ask or refusal according to the
 * outcome a test expects. The token, salt and now members are shared state that tests change to
 * act as another player, to spoil the signature or to move the server's clock.
 */
#include "server/served.hpp"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/sha.h>

namespace glyph::server {
namespace {

std::string escaped(const std::string& value) {
    std::string text;
    // Escapes byte by byte, so ë in UTF-8 becomes %c3%ab. The unsigned type matters because
    // std::isalnum is undefined for negative values.
    for (const unsigned char byte : value)
        text += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02x}", byte);
    return text;
}

} // namespace

Fetched fetch(const std::string& url) {
    const std::size_t path = url.find('/', url.find("//") + 2);
    httplib::Client client(url.substr(0, path));
    // The address is already escaped; encoding it again would change the values that were signed.
    client.set_url_encode(false);
    client.set_read_timeout(60);
    const auto result = client.Get(url.substr(path));
    // Status 0 stands for no reply at all, as after the server has stopped.
    if (!result) return {};
    return {result->status, result->get_header_value("Content-Type"), result->body};
}

Served::Served() {
    restart();
}

// Repeated calls name the same database file, which is why data outlives restart(). The clock
// reads now when called, so a running server sees the change.
Options Served::options() {
    return {.database = scratch.path() / "new folder/server.db",
            .app_label = "quillstorm",
            .api_salt = "abc1234",
            .clock = [this] { return now.load(); },
            .assets = GLYPH_ASSETS_DIR};
}

void Served::restart() {
    // emplace destroys the old server before it builds the new one.
    server.emplace(options());
}

std::string Served::site() const {
    return server->baseUrl() + "/quillstorm/";
}

std::string Served::address(const std::string& action, Query query) const {
    // insert keeps keys that are already there, so a caller's own values win.
    query.insert({{"_app_version", "1.2"}, {"_name", "Zoë's phone & co = 1+1"}, {"_osversion", ""}});
    if (!token.empty()) query["api_token"] = token;
    std::string url = site() + "api/" + action + "?", signed_text;
    // The map gives the pairs in key order. The signature covers the raw values, the URL carries
    // the escaped ones: a=1 and b=x y are signed as "a=1:b=x y:" plus the salt.
    for (const auto& [key, value] : query) {
        url += key + "=" + escaped(value) + "&";
        signed_text += key + "=" + value + ":";
    }
    signed_text += salt;
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(signed_text.data()), signed_text.size(), digest.data());
    return fmt::format("{}sig={:02x}", url, fmt::join(digest, ""));
}

Json Served::send(const std::string& action, const Query& query) const {
    const Fetched reply = fetch(address(action, query));
    if (reply.status != 200)
        throw std::runtime_error(fmt::format("{}: {} {}", action, reply.status, reply.body));
    return Json::parse(reply.body);
}

Json Served::ask(const std::string& action, const Query& query) const {
    Json reply = send(action, query);
    if (reply["success"] != 1) throw std::runtime_error(action + " was refused: " + reply.dump());
    return std::move(reply["data"]);
}

std::string Served::refusal(const std::string& action, const Query& query) const {
    const Json reply = send(action, query);
    EXPECT_EQ(reply.at("success"), 0) << action;
    return reply.value("error", "");
}

Json Served::signUp() {
    const Json data = ask("user_create_noinfo");
    token = data.at("api_token");
    return data.at("user");
}

Json Served::user() const {
    return ask("user_info").at("user");
}

} // namespace glyph::server
