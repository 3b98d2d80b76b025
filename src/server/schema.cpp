/*
 * Defines the tables and opens the database file. openDatabase() sets up the connection, then
 * creates the tables and the sample players in one transaction if the file's user_version is still
 * 0, and returns the open database. The samples take the fixed ids from computer_id to
 * last_sample_id, so the first real player gets the next id, 66.
 */
#include "server/schema.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace glyph::server {
namespace {

// Only games and messages refer to their match with a cascade; rows in the other tables stay when
// what they point to is deleted. AUTOINCREMENT keeps the id of a deleted match or game from being
// used again. The last line marks the file as filled, and openDatabase() goes by that.
constexpr const char* tables = R"sql(
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    username TEXT UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    facebook_id TEXT UNIQUE,
    facebook_name TEXT,
    facebook_email TEXT,
    avatar TEXT,
    twitter_username TEXT DEFAULT '',
    cell_number TEXT DEFAULT '',
    notification_options TEXT DEFAULT '',
    allow_random_matchups INTEGER DEFAULT 1,
    allow_notifications INTEGER DEFAULT 1,
    tutorial INTEGER DEFAULT 0,
    coins INTEGER DEFAULT 0 CHECK (coins >= 0),
    current_level INTEGER DEFAULT 1);
CREATE TABLE tokens (hash TEXT PRIMARY KEY, player_id INTEGER) WITHOUT ROWID;
CREATE TABLE favorites (player_id INTEGER, other_id INTEGER, PRIMARY KEY (player_id, other_id)) WITHOUT ROWID;
CREATE TABLE blocks (player_id INTEGER, other_id INTEGER, PRIMARY KEY (player_id, other_id)) WITHOUT ROWID;
CREATE TABLE invites (player_id INTEGER, facebook_id TEXT, PRIMARY KEY (player_id, facebook_id)) WITHOUT ROWID;
CREATE TABLE unlocks (player_id INTEGER, category_id INTEGER, PRIMARY KEY (player_id, category_id)) WITHOUT ROWID;
CREATE TABLE purchases (transaction_id TEXT PRIMARY KEY, player_id INTEGER, product_id TEXT) WITHOUT ROWID;
CREATE TABLE matches (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER,
    opponent_id INTEGER,
    avatar TEXT,
    shuffles INTEGER DEFAULT 0,
    finished INTEGER);
CREATE INDEX matches_by_player ON matches (player_id);
CREATE TABLE games (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    match_id INTEGER REFERENCES matches ON DELETE CASCADE,
    category_id INTEGER,
    ends INTEGER);
CREATE INDEX games_by_match ON games (match_id);
CREATE TABLE messages (match_id INTEGER REFERENCES matches ON DELETE CASCADE, user_id INTEGER, msg TEXT,
                       created INTEGER);
CREATE TABLE counters (bin TEXT, subbin TEXT, total INTEGER, PRIMARY KEY (bin, subbin)) WITHOUT ROWID;
CREATE TABLE error_reports (id INTEGER PRIMARY KEY, error TEXT, traceback TEXT, filename TEXT, line TEXT);
PRAGMA user_version = 1;
)sql";

// The first three samples are the simulated social network's friends who play.
std::optional<std::int64_t> sampleSocialId(Id id) {
    // Ids 2 to 4 get numbers ending in 002 to 004, and id 6 gets one ending in 106. Every fifth
    // id, from 5 to 65, has no social account.
    if (id <= 4) return 100'000'000'000'000 + id;
    if (id % 5 != 0) return 100'000'000'000'100 + id;
    return std::nullopt;
}

void addSamplePlayers(Database& db) {
    constexpr std::array moods{"Amber", "Brisk", "Clever", "Dusky", "Eager", "Fuzzy", "Gentle", "Hasty"};
    constexpr std::array animals{"Otter", "Wren", "Badger", "Lynx", "Heron", "Newt", "Moth", "Yak"};
    // There are 8 * 8 = 64 names for the 64 samples, so one more sample would need a longer list.
    static_assert(last_sample_id - computer_id <= moods.size() * animals.size());

    db.run("INSERT INTO players (id, username, avatar, allow_random_matchups) VALUES (?, 'Computer', '2', 0)",
           {computer_id});
    for (Id id = computer_id + 1; id <= last_sample_id; ++id) {
        const std::size_t n = id - computer_id - 1;
        // The animal shifts by one after each round of moods: n = 0 gives AmberOtter and n = 8
        // gives AmberWren. Without the shift the same eight names would come round again, and the
        // UNIQUE username would reject them.
        const std::string name =
            std::string(moods[n % moods.size()]) + animals[(n + n / moods.size()) % animals.size()];
        const auto social_id = sampleSocialId(id);
        // A missing social id arrives as 0 and is stored as NULL, which a UNIQUE column may hold
        // many times.
        db.run("INSERT INTO players (id, username, email, facebook_id) "
               "VALUES (?1, ?2, lower(?2) || '@example.invalid', nullif(?3, 0))",
               {id, name, social_id.value_or(0)});
    }
}

} // namespace

Database openDatabase(const std::filesystem::path& file) try {
    Database db(file);
    // Start-up does not wait for the disk: a file that is only being made holds nothing to lose.
    db.script("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    db.transaction([&db] {
        // Any version but 0 means the file is already filled, and its tables are left as they are.
        if (db.number("PRAGMA user_version") != 0) return;
        db.script(tables);
        addSamplePlayers(db);
    });
    db.script("PRAGMA synchronous = NORMAL");
    return db;
} catch (const std::exception& failure) {
    throw std::runtime_error(
        fmt::format("the local server cannot use {}: {}", file.string(), failure.what()));
}

} // namespace glyph::server
