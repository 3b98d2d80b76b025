#pragma once

#include "server/call.hpp"

namespace glyph::server {

// The caller's whole record, as the `data` of every reply that carries the player.
Json playerReply(Call& call);

// Makes the caller this player; the reply carries a new token.
Json logInAs(Call& call, Id player);

// A player with a name, some coins, a category and a sample match.
Id createPlayer(Call& call);

// What others may see of a player. Refuses when there is none.
Json publicRecord(Database& db, Id player);

// `column` is a name from the code, never from a request.
void setColumn(Call& call, const char* column, const Database::Value& value);
std::optional<Id> findPlayer(Database& db, const char* column, const std::string& value);

void earnCoins(Call& call, std::int64_t coins);
// Refuses when the caller has too few.
void spendCoins(Call& call, std::int64_t coins);

} // namespace glyph::server
