#pragma once

#include "server/database.hpp"

namespace glyph::server {

// The first rows of `players` are the computer and the samples. Nobody can log in as one of them.
constexpr Id computer_id = 1;
constexpr Id last_sample_id = 65;

// Opens the server's file, and fills a new one with the tables and the sample players.
Database openDatabase(const std::filesystem::path& file);

} // namespace glyph::server
