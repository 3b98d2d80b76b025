#include "frame/record_base.hpp"

#include "frame/app.hpp"
#include "frame/log.hpp"

#include <sqlite3.h>

#include <fmt/format.h>

namespace glyph {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::filesystem::path databasePath(const App& app, std::string_view suffix) {
    const std::string name = app.settings.APP_LABEL + std::string(suffix);
    const auto path = app.engine.files.pathFor(Folder::documents, name);
    if (!path) throw Error("not a name for a database: " + name);
    return *path;
}

[[noreturn]] void fail(sqlite3* connection) {
    throw Error(std::string("database error: ") + sqlite3_errmsg(connection));
}

int bindValue(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, position, *whole);
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, position, *number);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    return sqlite3_bind_null(statement, position);
}

/// A NULL is left out.
Json readRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const char* name = sqlite3_column_name(statement, column);
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER: row[name] = sqlite3_column_int64(statement, column); break;
        case SQLITE_FLOAT: row[name] = sqlite3_column_double(statement, column); break;
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row[name] = std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

std::string quotedName(std::string_view name) {
    std::string quoted = "`";
    for (const char c : name) quoted.append(c == '`' ? 2 : 1, c);
    return quoted + "`";
}

} // namespace

std::filesystem::path dbBase::content_path(const App& app) {
    return databasePath(app, "_content.db");
}

std::filesystem::path dbBase::user_path(const App& app) {
    return databasePath(app, "_user.db");
}

void RecordObject::getConnection() {
    const auto path = db == RecordDatabase::content ? dbBase::content_path(app_) : dbBase::user_path(app_);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    std::shared_ptr<sqlite3> connection(opened, sqlite3_close);
    if (status != SQLITE_OK) fail(opened);
    connection_ = std::move(connection);
}

std::vector<Json> RecordObject::query(const std::string& statement, const std::vector<SqlValue>& values) {
    if (app_.debug.debug_sql) dump(app_, statement);
    getConnection();
    // Taken over here, it also closes when the statement fails.
    const std::shared_ptr<sqlite3> connection = std::exchange(connection_, {});

    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        fail(connection.get());
    const Statement owner(prepared, sqlite3_finalize);
    int position = 0;
    for (const SqlValue& value : values)
        if (bindValue(prepared, ++position, value) != SQLITE_OK) fail(connection.get());

    std::vector<Json> rows;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(readRow(prepared));
    if (status != SQLITE_DONE) fail(connection.get());
    return rows;
}

std::optional<Json> RecordObject::getById(const RecordTable& from, const SqlValue& id) {
    const auto rows = query(
        fmt::format("SELECT * FROM {} WHERE {} = ?", quotedName(from.tablename), quotedName(from.idname)),
        {id});
    if (rows.empty()) return std::nullopt;
    return std::optional<Json>(std::in_place, rows.front());
}

} // namespace glyph
