#pragma once

#include "frame/json.hpp"

#include <filesystem>
#include <memory>
#include <variant>

struct sqlite3;

// Records kept in two local SQLite files, one for content and one for the player's data.

namespace glyph {

struct App;

enum class RecordDatabase { content, user };

namespace dbBase {
std::filesystem::path content_path(const App& app);
std::filesystem::path user_path(const App& app);
} // namespace dbBase

struct RecordTable {
    std::string tablename;
    std::string idname;
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// A table of one of the two files. Nothing stays open between queries; a failure throws an Error.
class RecordObject {
public:
    RecordObject(const App& app, RecordDatabase database, RecordTable rows)
        : db(database), table(std::move(rows)), app_(app) {}

    const RecordDatabase db;
    const RecordTable table;

    /// Runs one statement with the values bound to its parameters. Each row is keyed by column name.
    std::vector<Json> query(const std::string& statement, const std::vector<SqlValue>& values = {});
    /// The first row of that table with the id.
    std::optional<Json> getById(const RecordTable& from, const SqlValue& id);

    void getConnection();
    void closeConnection() { connection_.reset(); }
    bool isConnected() const { return bool(connection_); }

private:
    const App& app_;
    std::shared_ptr<sqlite3> connection_;
};

} // namespace glyph
