#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glyph::server {

struct Options {
    std::filesystem::path database; // made, with its folder, when it is missing
    std::string app_label;
    std::string api_salt;
    std::function<std::int64_t()> clock; // wall seconds; called on the server's threads; optional
    std::filesystem::path assets;        // the built assets, for the pictures it serves
};

struct ErrorReport {
    std::string error;
    std::string traceback;
    std::string filename;
    std::string line;
};

struct PlayerProgress {
    std::int64_t level = 1;
    std::int64_t coins = 0;
};

// Stands in for the game server, on a free loopback port. docs/server.md tells what it answers.
class LocalServer {
public:
    // Listens when it returns. Throws std::runtime_error with a one-line reason.
    explicit LocalServer(Options options);
    ~LocalServer();

    // "http://127.0.0.1:PORT"
    std::string baseUrl() const;

    // The sum of a usage counter's increments.
    std::int64_t counter(const std::string& bin, const std::string& subbin = "") const;
    // Oldest first.
    std::vector<ErrorReport> errorReports() const;
    std::optional<PlayerProgress> progress(std::int64_t player_id) const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

// A request-signing salt of seven lower-case letters and digits, from the secure random source.
std::string randomSalt();

} // namespace glyph::server
