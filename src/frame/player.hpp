#pragma once

#include "engine/attachments.hpp"
#include "frame/scenario.hpp"

#include <map>

namespace glyph {

/// The player record, merged from the server's replies by the account layer.
struct PlayerInfo : Attachments {
    /// The server's account record, with every key that it sent, known or not.
    Json account = Json::object();
    /// The reply's `userdata`.
    Json data = Json::object();

    std::map<int, LevelScenario> scenarios;
    std::map<int, int> level_targets;
    int recharge_time = 30; // seconds
    int max_lives = 5;
    int lives = 5;
    std::optional<std::int64_t> recharge_ts;
    int initial_target = 5;
    double fail_ad_percent = 30;
    std::int64_t last_update = 0;
    Json show_rate_banner, show_earn_tab, show_message, show_message_action;

    const Json& operator[](std::string_view key) const { return member(account, key); }
    /// A key of the account as text; empty when it is missing.
    std::string text(std::string_view key) const { return memberText(account, key); }

    std::optional<std::string> id() const { return asText((*this)["id"]); }
    std::optional<int> coins() const { return asInt((*this)["coins"]); }
    std::string username() const { return text("username"); }
    std::string email() const { return text("email"); }
};

struct User {
    /// Absent until the first merge, after a log-out, and on an offline start without a cached reply.
    std::optional<PlayerInfo> info;
    bool isNew = false;
};

} // namespace glyph
