/*
 * Builds one run of the game in a fixed order: platform, server if needed, app, services,
 * start-up.
 */
#include "app/session.hpp"

#include "app/command_line.hpp"
#include "app/startup.hpp"
#include "desktop/services/services.hpp"

namespace glyph {

Session::Session(Launch launch) : platform_(launch.platform) {
    // This comes first because it writes the server's address into the settings, which the app
    // then takes over.
    if (launch.settings.SERVER_BASE_URL.empty()) startLocalServer(launch);

    const Ports own = platform_.ports();
    Http& http = launch.wrapHttp ? launch.wrapHttp(own.http) : own.http;
    const auto overrides = readTextFile(platform_.dataFolder() / "DEV.json");
    // A missing DEV.json counts as an empty text.
    app_ = std::make_unique<App>(Ports{own.device, own.console, own.files, own.graphics, own.audio, http},
                                 std::move(launch.settings), readDeveloperOverrides(overrides.value_or("")));
    // Start-up looks for these services and throws when an ad service it needs is lacking.
    desktop::installServices(app_->engine, platform_);
    if (launch.beforeStart) launch.beforeStart(*app_);
    startUp(*app_);
}

void Session::startLocalServer(Launch& launch) {
    Settings& settings = launch.settings;
    // The salt is settled before the server gets its copy, so game and server hold the same one.
    if (settings.gen_config.api_salt.empty()) settings.gen_config.api_salt = server::randomSalt();
    server_ = std::make_unique<server::LocalServer>(server::Options{
        .database = platform_.dataFolder() / "server.db",
        .app_label = settings.APP_LABEL,
        .api_salt = settings.gen_config.api_salt,
        .clock = [&device = platform_.ports().device] { return device.clock(); },
        .assets = launch.platform.assets,
    });
    settings.SERVER_BASE_URL = server_->baseUrl();
}

} // namespace glyph
