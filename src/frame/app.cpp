#include "frame/app.hpp"

#include "frame/errors.hpp"
#include "frame/operations.hpp"

namespace glyph {

App::App(const Ports& ports, Settings initialSettings, DebugSwitches switches)
    : engine(ports), settings(std::move(initialSettings)), debug(std::move(switches)),
      ops(std::make_unique<Operations>()) {
    engine.guard.onError = [this](const std::exception& error) { reportCaught(*this, error); };
    // So that the first screen change has a screen to replace.
    globalRegistry.current_page = display.newGroup<PageGroup>();
}

// Display objects and the layers' own state may still use the rest while they end.
App::~App() {
    display.clear();
    static_cast<Attachments&>(*this) = {};
    timers.clear();
}

} // namespace glyph
