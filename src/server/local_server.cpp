/*
 * Joins the HTTP listener to the database. Requests arrive on the listener's threads, where
 * route() hands API paths to answerAction() and the other paths it knows to answerSite(). The
 * getters of LocalServer read the same database from their caller's thread through rows(), so both
 * ways in take one mutex.
 */
#include "server/local_server.hpp"

#include "server/api.hpp"
#include "server/schema.hpp"
#include "server/site.hpp"

#include <mutex>

namespace glyph::server {

struct LocalServer::Running {
    // Members are built in the order of their declaration, which matters here: `db` reads the path
    // from the member `options`, as `given` has been moved from, and a request may arrive as soon
    // as `listener` exists.
    explicit Running(Options given)
        : options(std::move(given)), db(openDatabase(options.database)),
          listener([this](const Request& request) { return route(request); }) {}

    Response route(const Request& request) {
        const std::string root = "/" + options.app_label + "/";
        constexpr std::string_view api = "api/";
        // The client probes the bare address to learn whether it is online.
        if (request.path == "/") return answerSite(options, "", request);
        if (!request.path.starts_with(root)) return {.status = 404, .body = "Not found"};

        // With the label "demo", "/demo/api/leaders" leaves "api/leaders" here and "leaders" as
        // the action. The view points into the request, so it is good only while that lives.
        const std::string_view path = std::string_view(request.path).substr(root.size());
        if (!path.starts_with(api)) return answerSite(options, path, request);
        const std::scoped_lock lock(mutex);
        return answerAction(db, options, path.substr(api.size()), request);
    }

    Json rows(const std::string& sql, Database::Values values = {}) {
        const std::scoped_lock lock(mutex);
        return db.rows(sql, values);
    }

    // Const, so that the site's answers can read it without the lock.
    const Options options;
    std::mutex mutex; // guards db
    Database db;
    HttpListener listener; // last, so that its threads stop before anything they use has gone
};

LocalServer::LocalServer(Options options) : running_(std::make_unique<Running>(std::move(options))) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::baseUrl() const {
    return running_->listener.origin();
}

std::int64_t LocalServer::counter(const std::string& bin, const std::string& subbin) const {
    const Json rows =
        running_->rows("SELECT total FROM counters WHERE bin = ? AND subbin = ?", {bin, subbin});
    return rows.empty() ? 0 : rows[0].at("total").get<std::int64_t>();
}

std::vector<ErrorReport> LocalServer::errorReports() const {
    std::vector<ErrorReport> reports;
    for (const Json& row : running_->rows("SELECT * FROM error_reports ORDER BY id"))
        reports.push_back({row.at("error"), row.at("traceback"), row.at("filename"), row.at("line")});
    return reports;
}

std::optional<PlayerProgress> LocalServer::progress(std::int64_t player_id) const {
    const Json rows = running_->rows("SELECT current_level, coins FROM players WHERE id = ?", {player_id});
    if (rows.empty()) return std::nullopt;
    return PlayerProgress{rows[0].at("current_level"), rows[0].at("coins")};
}

} // namespace glyph::server
