/*
 * Wraps one SQLite connection and hands query results over as JSON. Statements with parameters go
 * through rows, which prepares, binds, steps and collects; run, row, column and number reshape
 * what it gives. Plain SQL goes through script, which transaction uses to begin, commit and roll
 * back. SQLite's error codes become exceptions in check.
 */
#include "server/database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace glyph::server {
namespace {

namespace fs = std::filesystem;

// SQLite gives its journal files the rights of the main file, so these are set before it opens.
void createPrivately(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // O_EXCL leaves an existing file and its rights alone. If no file could be made, the open in
    // the constructor fails, as it does not ask SQLite to create one.
    const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor >= 0) ::close(descriptor);
}

int bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    // SQLITE_STATIC makes no copy, so the text must live until the statement is finished; in rows
    // the values outlive it.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, place, std::get<std::int64_t>(value));
}

Json readRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const int type = sqlite3_column_type(statement, i);
        if (type == SQLITE_NULL) continue;
        Json& cell = row[sqlite3_column_name(statement, i)];
        if (type == SQLITE_INTEGER) {
            cell = sqlite3_column_int64(statement, i);
        } else {
            // Reals come out as text too, so 1.5 becomes "1.5". The byte count is asked for after
            // the text, since the conversion can change it.
            const unsigned char* text = sqlite3_column_text(statement, i);
            cell = std::string(text, text + sqlite3_column_bytes(statement, i));
        }
    }
    return row;
}

} // namespace

void Database::Close::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

Database::Database(const fs::path& file) {
    createPrivately(file);
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually gives a handle even when opening fails, so it is owned before the check,
    // which reads its message and may throw.
    handle_.reset(handle);
    check(status);
    sqlite3_busy_timeout(handle, 2000); // a second copy of the game may share the file
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle_.get()));
}

void Database::script(const char* sql) {
    check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

int Database::run(const std::string& sql, Values values) {
    rows(sql, values);
    return sqlite3_changes(handle_.get());
}

Json Database::rows(const std::string& sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int place = 0;
    for (const Value& value : values) check(bind(statement, ++place, value));

    Json found = Json::array();
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) found.push_back(readRow(statement));
    check(status);
    return found;
}

std::optional<Json> Database::row(const std::string& sql, Values values) {
    Json found = rows(sql, values);
    if (found.empty()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(found.front()));
}

Json Database::column(const std::string& sql, Values values) {
    Json cells = Json::array();
    // A row whose only cell is NULL is empty here and is dropped, so number gives nothing for a
    // SUM over no rows.
    for (const Json& found : rows(sql, values))
        if (!found.empty()) cells.push_back(found.front());
    return cells;
}

std::optional<std::int64_t> Database::number(const std::string& sql, Values values) {
    const Json cells = column(sql, values);
    if (cells.empty()) return std::nullopt;
    return cells.front().get<std::int64_t>();
}

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, so no other connection can write between this
    // work's reads and its writes. Transactions cannot be nested: a second BEGIN fails.
    script("BEGIN IMMEDIATE");
    try {
        work();
        script("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back by itself.
        if (!sqlite3_get_autocommit(handle_.get())) script("ROLLBACK");
        throw;
    }
}

} // namespace glyph::server
