#pragma once

#include "desktop/scratch_folder.hpp"
#include "server/local_server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <map>

namespace glyph::server {

using Json = nlohmann::json;
using Query = std::map<std::string, std::string>;

struct Fetched {
    int status = 0;
    std::string content_type;
    std::string body;
};

Fetched fetch(const std::string& url);

// A server on a file of its own, and a client that reaches it over HTTP.
class Served : public testing::Test {
protected:
    Served();

    Options options();
    void restart();
    std::string site() const;

    // A signed address, with the token when there is one.
    std::string address(const std::string& action, Query query = {}) const;
    Json send(const std::string& action, const Query& query = {}) const;
    // The `data` of an action that has to succeed.
    Json ask(const std::string& action, const Query& query = {}) const;
    // The `error` of an action that has to be refused.
    std::string refusal(const std::string& action, const Query& query = {}) const;
    // Keeps the new player's token, and returns their `user`.
    Json signUp();
    Json user() const;

    desktop::ScratchFolder scratch;
    std::atomic<std::int64_t> now = 1'700'000'000;
    std::string salt = "abc1234";
    std::string token;
    std::optional<LocalServer> server;
};

} // namespace glyph::server
