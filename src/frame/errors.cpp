/*
 * Logs faults and reports them to the server. Both public entry points gather a message, a stack
 * and a line and pass them to handle, which logs every time but limits the reports. The ErrorLog
 * attached to the app holds the time of the last report and the count of caught faults.
 */
#include "frame/errors.hpp"

#include "frame/format.hpp"
#include "frame/log.hpp"
#include "frame/redact.hpp"
#include "frame/requests.hpp"
#include "frame/traceback.hpp"

namespace glyph {
namespace {

struct ErrorLog {
    int caught = 0;
    std::optional<std::int64_t> lastReport;
};

// A report is itself a request and is quoted by the next one, so without a limit they would grow for ever.
std::string quoted(const App& app, std::string_view text) {
    // Redaction comes before the cut, so it sees the whole text.
    return cutTo(redactText(app, text), 2000);
}

std::string lastExchange(const App& app) {
    const Registry& registry = app.globalRegistry;
    if (!registry.last_execution_url) return {};
    std::string text = " ******* CALL ******** " + quoted(app, *registry.last_execution_url);
    if (registry.last_execution_response)
        text += " ******* RESPONSE ******** " + quoted(app, *registry.last_execution_response);
    return text;
}

void handle(App& app, const std::string& error, const std::vector<std::uintptr_t>& stack, int line) {
    const std::string traceback = tracebackText(stack);
    dump(app, "Encountered unhandled exception:");
    dump(app, error, "ERROR");
    dump(app, traceback, "TRACEBACK");

    auto& lastReport = app.attached<ErrorLog>().lastReport;
    const std::int64_t now = app.engine.device.clock();
    // With a last report at second 100, faults up to second 110 are only logged, and one at 111 is
    // reported again.
    if (error.empty() || app.debug.debug_devmode || (lastReport && *lastReport >= now - 10)) return;
    // Set before the request goes out, so that a fault raised while sending falls under the limit
    // instead of starting another report.
    lastReport = now;
    const RequestParams report{{"error", quoted(app, error)},
                               {"traceback", traceback},
                               {"filename", lastExchange(app)},
                               {"line", line}};
    ExecuteServerAction(app, "api/report_error", report, ignoreReply);
}

} // namespace

void exception_handler(App& app, const std::string& error, std::source_location where) {
    handle(app, error, captureStack(), static_cast<int>(where.line()));
}

void reportCaught(App& app, const std::exception& error) {
    ++app.attached<ErrorLog>().caught;
    // An Error brings the stack and line recorded in it. For other exceptions the stack is taken
    // here, where the fault was caught, and the line is -1.
    if (const auto* own = dynamic_cast<const Error*>(&error))
        handle(app, own->what(), own->stack(), static_cast<int>(own->where().line()));
    else
        handle(app, error.what(), captureStack(), -1);
}

int caughtErrorCount(App& app) {
    return app.attached<ErrorLog>().caught;
}

} // namespace glyph
