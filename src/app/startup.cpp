/*
 * Takes a newly made app to its first screen. `startUp` runs the steps in order: identifiers and
 * modules, then the ads, then the app's state, sound, events and store, and the splash screen
 * last. Much of it hangs on the debug flags, and a step that throws ends the start.
 */
#include "app/startup.hpp"

#include "account/module.hpp"
#include "account/purchases.hpp"
#include "account/tick.hpp"
#include "ads/module.hpp"
#include "app/listeners.hpp"
#include "app/orientation.hpp"
#include "engine/services/store.hpp"
#include "frame/custom_events.hpp"
#include "frame/device.hpp"
#include "frame/errors.hpp"
#include "frame/log.hpp"
#include "frame/memory_monitor.hpp"
#include "frame/pages.hpp"
#include "frame/tap_tester.hpp"
#include "game/module.hpp"
#include "kit/module.hpp"
#include "matches/module.hpp"
#include "menus/module.hpp"
#include "saga/module.hpp"
#include "shop/module.hpp"

namespace glyph {
namespace {

/// The order matters: of two definitions of one operation, the later is in effect.
void loadModules(App& app) {
    kit::install(app);
    account::install(app);
    menus::install(app);
    saga::install(app);
    game::install(app);
    // Stands after `game::install`, so its definitions win where both define the same operation.
    account::installGameDefinitions(app);
    ads::install(app);
    shop::install(app);
    matches::install(app);
}

void identifyDevice(App& app) {
    const DeviceInfo& device = app.engine.device.info();
    app.ids.device_id = device.deviceID;
    app.ids.t_vendor_id = device.vendorID;
    app.ids.t_advertiser_id = device.advertiserID;
}

void loadPlugins(App& app) {
    // An enterprise build skips the plug-ins, whose loading would throw on a platform without
    // them, and gets no sharing either.
    if (app.debug.debug_enterprise) return;
    ads::loadPlugins(app);
    app.plugin_sharing = app.engine.services.sharing;
}

void dumpSystemInfo(const App& app) {
    const DeviceInfo& device = app.engine.device.info();
    dump(app,
         {{"build", device.build},
          {"model", device.model},
          {"platform", device.platformName},
          {"content_height", gameHeight(app)},
          {"content_width", gameWidth(app)},
          {"pixel_height", device.pixelHeight},
          {"pixel_width", device.pixelWidth},
          {"scale_x", app.display.contentScale().x},
          {"scale_y", app.display.contentScale().y},
          {"origin_x", app.display.screenOrigin().x},
          {"FB_id", app.gen_config.facebook_appid},
          {"max_texture", device.maxTextureSize}},
         "System Info");
}

// Each aid has its own flag, so they can be combined freely.
void showDeveloperAids(App& app) {
    if (app.debug.debug_font_names) display_font_names(app);
    if (app.debug.debug_fonts)
        for (const std::string& name : app.engine.graphics.fontNames()) logLine(app, name);
    if (app.debug.debug_system_info) dumpSystemInfo(app);
    if (app.debug.debug_memory) createMemoryTexts(app);
}

/// The menus take another app's music for their own, and start none over it.
void mixWithOtherAudio(App& app) {
    if (!app.engine.audio.otherAudioIsPlaying()) return;
    app.engine.audio.setAmbientMode();
    app.globalRegistry.menu_audio = SoundHandle{};
}

void openStore(App& app) {
    const auto& store = app.engine.services.store;
    // Apple's store is asked about first, and the first kind on offer is the only one started.
    // With neither, no transaction listener is set.
    for (const StoreKind kind : {StoreKind::apple, StoreKind::google})
        if (store && store->offers(kind))
            return store->init(
                kind, [&app](const StoreTransactionEvent& event) { user::transactionCallback(app, event); });
}

void openFirstScreen(App& app) {
    GamePages::ChangePage(app, "splash");
    const auto eventData = std::make_shared<CustomEventRecord>();
    eventData->name = "customevents";
    // The listener is in place before the record goes to the dispatcher, so that its first event
    // can already update the timers.
    app.engine.runtime.addEventListener<CustomEventRecord>(
        eventData->name, [&app](const CustomEventRecord&) { user::updateTimers(app); });
    customEventDispatcher::append(app, eventData);
}

} // namespace

void startUp(App& app) {
    app.engine.device.hideStatusBar();
    app.engine.device.registerForPush({"badge", "sound", "alert"}, app.gen_config.push_sender_number);
    identifyDevice(app);
    loadModules(app);
    completeSettings(app);
    // This throws when the part is lacking, so an enterprise build leaves it out, as `loadPlugins`
    // does with its own.
    if (!app.debug.debug_enterprise) ads::loadNativeModule(app);
    listenForDeviceIds(app);
    // The request goes out early, and the configuration is applied whenever it arrives; the steps
    // below do not wait for it.
    ads::startMediator(app);
    loadPlugins(app);
    if (app.debug.debug_taptester) TapTester::init(app);

    appstate::Init(app);
    // The seed is the clock's time, so two starts at the same `os_time` draw the same numbers from
    // here on.
    app.random.seed(static_cast<std::uint64_t>(os_time(app)));
    showDeveloperAids(app);
    mixWithOtherAudio(app);
    customEventDispatcher::start(app);
    listenToSystem(app);
    openStore(app);
    app.engine.console.flush();
    // The stage is turned to suit the device before the first screen is built on it.
    followOrientation(app);
    // Only this step runs inside `fxpcall`. An exception from an earlier one leaves `startUp` and
    // the session's constructor, and `runProgram` reports it with the status 1.
    fxpcall(app, [&app] { openFirstScreen(app); });
}

} // namespace glyph
