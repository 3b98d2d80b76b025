#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Runs the body so that a fault in it is logged and reported, and the caller goes on. False when
/// it failed. The engine runs every listener, timer and reply under the same protection.
template <class Body>
bool fxpcall(App& app, Body&& body) {
    return app.engine.guard.run(std::forward<Body>(body));
}

/// Logs a condition with its traceback and, outside developer mode and at most once in ten seconds,
/// reports it to the server.
void exception_handler(App& app, const std::string& error,
                       std::source_location where = std::source_location::current());

/// The same for a fault that was caught.
void reportCaught(App& app, const std::exception& error);
/// How many faults were caught since the start.
int caughtErrorCount(App& app);

} // namespace glyph
