#pragma once

#include "server/database.hpp"
#include "server/http.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glyph::server {

// Ends an action with `success` 0 and this text for the player. Whatever it changed is undone.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One action under way, inside a transaction of its own.
struct Call {
    Database& db;
    const Params& params;
    std::string site; // see siteAddress
    std::int64_t now = 0;
    Id player = 0; // whose token came with the request; 0 for nobody
    std::vector<std::string> notices;

    // Empty when the parameter is absent.
    std::string text(const std::string& key) const;
    // Refuses when the parameter is absent or no whole number.
    std::int64_t number(const std::string& key) const;
    std::int64_t number(const std::string& key, std::int64_t when_absent) const;
    // The items of a comma-separated parameter.
    std::vector<std::string> list(const std::string& key) const;
};

enum class Access { anyone, player };

struct Action {
    std::string_view name;
    Access access;
    Json (*answer)(Call&); // gives the reply's `data`
    bool paid_for = false; // must be on the disk before it is answered
};

using Actions = std::vector<Action>;

Actions accountActions();
Actions socialActions();
Actions shopActions();
Actions matchActions();
Actions leaderActions();
Actions serviceActions();

bool allDigits(std::string_view text);

} // namespace glyph::server
