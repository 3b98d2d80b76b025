/*
 * Answers three requests that need no player: the advertising configuration, usage counting and
 * error reports. serviceActions ties each name to its handler, which reads its parameters from the
 * Call. The two handlers that write to the database answer with an empty object.
 */
#include "server/call.hpp"
#include "server/site.hpp"

#include <algorithm>

namespace glyph::server {
namespace {

constexpr std::int64_t reports_kept = 100;
constexpr std::int64_t largest_increment = 1'000'000;

// The addresses are made for each reply, because the port differs from run to run.
Json adConfig(Call& call) {
    const Json ad{
        {"image", call.site + house_ad_picture}, {"target", call.site + house_ad_page}, {"style", "300x250"}};
    const Json network{{"name", "admediator_houseads"},
                       {"enabled", true},
                       {"weight", 100},
                       {"backfillpriority", 1},
                       {"networkParams", Json::array({ad})}};
    return {{"networks", Json::array({network})}};
}

Json countUsage(Call& call) {
    // Clamping on both sides lets a counter go down as well as up, by at most a million per
    // request: 5,000,000 counts as 1,000,000.
    const std::int64_t increment =
        std::clamp(call.number("increment", 1), -largest_increment, largest_increment);
    // The first use of a bin and subbin creates the row with the increment as its total; later
    // ones hit the conflict and add to it.
    call.db.run("INSERT INTO counters VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET total = total + ?3",
                {call.text("bin"), call.text("subbin"), increment});
    return Json::object();
}

Json reportError(Call& call) {
    call.db.run("INSERT INTO error_reports (error, traceback, filename, line) VALUES (?, ?, ?, ?)",
                {call.text("error"), call.text("traceback"), call.text("filename"), call.text("line")});
    // This must directly follow the insert, whose row id it reads. After report 250, ids up to 150
    // go and the latest 100 stay.
    call.db.run("DELETE FROM error_reports WHERE id <= last_insert_rowid() - ?", {reports_kept});
    return Json::object();
}

} // namespace

Actions serviceActions() {
    using enum Access;
    return {{"adconfig", anyone, adConfig},
            {"genlog", anyone, countUsage},
            {"report_error", anyone, reportError}};
}

} // namespace glyph::server
