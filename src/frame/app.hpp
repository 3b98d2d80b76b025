#pragma once

#include "engine/engine.hpp"
#include "frame/appstate.hpp"
#include "frame/colors.hpp"
#include "frame/debug_switches.hpp"
#include "frame/game_content.hpp"
#include "frame/player.hpp"
#include "frame/registry.hpp"
#include "frame/settings.hpp"

namespace glyph {

struct Operations;

/// How the device is known to the server and to ad networks.
struct DeviceIds {
    std::string device_id;
    std::optional<std::string> t_mac_address, t_udid, t_vendor_id, t_advertiser_id;
    std::optional<std::string> notification_token;
};

/// All the state of one run of the game, passed by reference. What only one layer needs is a struct
/// of that layer, attached here: `app.attached<MediatorState>()`.
struct App : Attachments {
    App(const Ports& ports, Settings initialSettings, DebugSwitches switches = {});
    App(const App&) = delete;
    ~App();

    Engine engine;
    Display& display = engine.display;
    Timers& timers = engine.timers;
    Animations& animations = engine.animations;
    Random& random = engine.random;

    Settings settings;
    const GenConfig& gen_config = settings.gen_config;
    const GameConfig& game_config = settings.game_config;
    const OverallConfig& overall_config = settings.overall_config;
    DebugSwitches debug;

    DeviceIds ids;
    /// The share sheet, in builds that load it.
    std::shared_ptr<ShareSheet> plugin_sharing;

    Registry globalRegistry;
    AppState appstate;
    User user;
    ContentTable GameContent;
    /// See frame/operations.hpp.
    const std::unique_ptr<Operations> ops;
};

/// The content area in design units.
inline double gameWidth(const App& app) {
    return app.display.content.width;
}

inline double gameHeight(const App& app) {
    return app.display.content.height;
}

inline double centerX(const App& app) {
    return gameWidth(app) / 2;
}

inline double centerY(const App& app) {
    return gameHeight(app) / 2;
}

} // namespace glyph
