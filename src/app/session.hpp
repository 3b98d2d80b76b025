#pragma once

#include "desktop/platform.hpp"
#include "frame/app.hpp"
#include "server/local_server.hpp"

namespace glyph {

struct Launch {
    desktop::Options platform;
    Settings settings;
    /// Lets a test stand between the game and the network.
    std::function<Http&(Http&)> wrapHttp;
    /// Runs when the platform's services are in place, before the start-up.
    std::function<void(App&)> beforeStart;
};

/// One run of the game on the desktop, with the local server when no other is set.
class Session {
public:
    /// Returns with the first screen built. Throws a std::runtime_error with one line for the user.
    explicit Session(Launch launch);

    App& app() { return *app_; }
    desktop::Platform& platform() { return platform_; }
    /// None when the settings name a server.
    server::LocalServer* localServer() { return server_.get(); }

private:
    void startLocalServer(Launch& launch);

    desktop::Platform platform_;
    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<App> app_;
};

} // namespace glyph
