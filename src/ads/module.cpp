/*
 * Connects the ads to the rest of the game. It defines the ad-break screen, copies the platform's
 * ad services into the shared `Plugins` and starts the mediator with the game's label and a kind
 * of device. A service that must be there is fetched through one check, which throws when it is
 * not.
 */
#include "ads/module.hpp"

#include "ads/adapter.hpp"
#include "ads/interstitial.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"

#include <fmt/format.h>

namespace glyph::ads {
namespace {

// The pointer to member lets one check serve each plug-in: a platform with no ad services and one
// that lacks just this part fail alike.
template <class Part>
std::shared_ptr<Part> require(const App& app, std::shared_ptr<Part> AdServices::*part,
                              const std::string& name) {
    const auto& services = app.engine.services.ads;
    if (!services || !((*services).*part)) throw Error("this platform lacks " + name);
    return (*services).*part;
}

// Any model but the four Apple names counts as Android, a desktop's too.
std::string deviceKind(const std::string& model) {
    if (model == "iPhone" || model == "iPhone Simulator") return "iphone";
    return model == "iPad" || model == "iPad Simulator" ? "ipad" : "android";
}

} // namespace

void install(App& app) {
    GamePages::define(app, GamePages::PageFolder::pages_core, adBreakScreen, GamePages::interstitial);
    // A log-out, say, leaves the break without its Continue. The ad must not outlive the screen.
    app.globalRegistry.registeredPageItems.push_back([&app](Registry&) {
        if (AdMediator::isActive(app)) AdMediator::destroy(app);
    });
}

void loadNativeModule(App& app) {
    app.attached<Plugins>().tolvaneUtils = require(app, &AdServices::nativeModule, "tolvaneUtils");
}

void startMediator(App& app) {
    // Listens before `init` sends its request. Other responses are dropped here.
    app.engine.runtime.on<NativeAdEvent>([&app](const NativeAdEvent& event) {
        if (event.response == "ad_not_received" || event.response == "ad_closed")
            AdMediator::adresponse(app, event.response);
    });
    const std::string& game = app.settings.APP_LABEL;
    const std::string device = deviceKind(app.engine.device.info().model);
    logLine(app, fmt::format("Initializing admediator: {}&{}", game, device));
    AdMediator::init(app, {{"game", game}, {"device", device}});
}

void loadPlugins(App& app) {
    Plugins& plugins = app.attached<Plugins>();
    plugins.adcolony = require(app, &AdServices::adColony, "the AdColony plug-in");
    plugins.AdBuddiz = require(app, &AdServices::adBuddiz, "the AdBuddiz plug-in");
}

} // namespace glyph::ads
