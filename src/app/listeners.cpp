/*
 * Passes the events of the device and the system on to the game's state. Notifications and a
 * resume fetch the user's data anew, reachability sets the online mode, and the native module's
 * identifiers are stored for later use. The handlers run on the engine's `runtime` dispatcher,
 * apart from the one for reachability, which is given to the HTTP service.
 */
#include "app/listeners.hpp"

#include "account/fetch.hpp"
#include "ads/mediator.hpp"
#include "engine/services/native_widgets.hpp"
#include "frame/device.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"

#include <fmt/format.h>

namespace glyph {
namespace {

// Without a token the server would refuse, and the refusal would restart the splash screen.
void refreshSilently(App& app) {
    if (app.appstate.api_token) user::getUser(app, {}, false);
}

void onNotification(App& app, const NotificationEvent& event) {
    // The token is taken before the type is tested, so an event of any type can bring one.
    if (event.token) app.ids.notification_token = event.token;
    if (event.type != NotificationEvent::Type::remote) return;
    refreshSilently(app);
    // The refresh above does not depend on this service; only the alert does.
    if (app.engine.services.native) app.engine.services.native->showAlert("Alert", event.alert, {"OK"});
}

// What a resume does depends on the screen: the main page is built anew once the user's data
// arrive, an ad break may end, and any other screen stays up during a quiet refresh.
void onResume(App& app) {
    logLine(app, "app resume");
    const std::string screen = app.globalRegistry.current_page_name;
    if (screen == "mainpage") {
        logLine(app, "fetching user info...");
        user::getUser(app, [&app] {
            // A late reply must not pull the player out of the level they have started since.
            if (app.globalRegistry.current_page_name == "mainpage") GamePages::ChangePage(app, "mainpage");
        });
    } else if (screen == adBreakScreen) {
        // Elsewhere the ad break stays up, and nothing is fetched.
        if (!isAndroid(app)) return;
        logLine(app, "killing ads and moving on");
        AdMediator::closed(app);
    } else {
        refreshSilently(app);
    }
}

void onSystemEvent(App& app, const SystemEvent& event) {
    constexpr std::array typeNames{"applicationStart", "applicationSuspend", "applicationResume",
                                   "applicationExit"};
    // The type's number is the index, so the names must stand in the order of the enumeration. A
    // value past the end makes `at` throw.
    const char* type = typeNames.at(static_cast<std::size_t>(event.type));
    if (app.debug.debug_devmode)
        dump(app, {{"name", SystemEvent::eventName}, {"type", type}}, "System Event");
    logLine(app, fmt::format("system event: {} {}", SystemEvent::eventName, type));
    if (event.type == SystemEvent::Type::applicationResume) onResume(app);
}

void networkListener(App& app, const ReachabilityEvent& event) {
    dump(app, {{"address", event.address},
               {"isReachable", event.isReachable},
               {"isConnectionRequired", event.isConnectionRequired},
               {"isConnectionOnDemand", event.isConnectionOnDemand},
               {"isInteractionRequired", event.isInteractionRequired},
               {"isReachableViaCellular", event.isReachableViaCellular},
               {"isReachableViaWiFi", event.isReachableViaWiFi}});
    // Only this field has an effect; the others are just dumped.
    app.globalRegistry.online_mode = event.isReachable;
}

} // namespace

void listenForDeviceIds(App& app) {
    // Each event overwrites both identifiers. Start-up calls this before it starts the mediator,
    // earlier than the other listeners.
    app.engine.runtime.on<UidInfoEvent>([&app](const UidInfoEvent& event) {
        app.ids.t_mac_address = event.mac_address;
        app.ids.t_udid = event.udid;
    });
}

void listenToSystem(App& app) {
    EventDispatcher& runtime = app.engine.runtime;
    runtime.on<NotificationEvent>([&app](const NotificationEvent& event) { onNotification(app, event); });
    runtime.on<MemoryWarningEvent>(
        [&app](const MemoryWarningEvent&) { logLine(app, "memory warning received!"); });
    runtime.on<SystemEvent>([&app](const SystemEvent& event) { onSystemEvent(app, event); });

    const bool watching = app.engine.http.watchReachability(
        app.settings.SERVER_BASE_URL,
        [&app](const ReachabilityEvent& event) { networkListener(app, event); });
    // Without a watch, `networkListener` does not run and the online mode keeps the value it had.
    if (!watching) logLine(app, "network reachability not supported on this platform");
}

} // namespace glyph
