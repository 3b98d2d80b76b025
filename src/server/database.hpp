#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace glyph::server {

using Json = nlohmann::json;
using Id = std::int64_t;

// An SQLite file that only its owner can read. Rows come as JSON objects, since most go straight into a
// reply; a NULL column is left out. Every failure is a std::runtime_error. For one thread at a time.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Values = std::initializer_list<Value>;

    explicit Database(const std::filesystem::path& file);

    // Several statements, without parameters.
    void script(const char* sql);
    // Returns the number of rows changed.
    int run(const std::string& sql, Values values = {});
    Json rows(const std::string& sql, Values values = {});
    std::optional<Json> row(const std::string& sql, Values values = {});
    // For a query of one column.
    Json column(const std::string& sql, Values values = {});
    // For a query of one whole number.
    std::optional<std::int64_t> number(const std::string& sql, Values values = {});

    // Undoes the work when it throws.
    void transaction(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* handle) const;
    };

    void check(int status) const;

    std::unique_ptr<sqlite3, Close> handle_;
};

} // namespace glyph::server
