#include "ads/adapters/makers.hpp"

// The networks that are reached through a native bridge, or else through the maker's native module.
// Without either an adapter does nothing.

namespace glyph::ads {
namespace {

using ModuleCall = void (NativeModule::*)();

struct NativeRoute {
    std::shared_ptr<AdBridge> AdServices::*bridge = nullptr;
    /// The parameters that the bridge is given, in order, and after them its placement.
    std::vector<std::string> keys;
    std::optional<std::string> placement;
    /// The bridge wants its setup again with every ad, and is initialised anew in place of being hidden.
    bool restarts = false;
    ModuleCall moduleInit = nullptr;
    ModuleCall moduleInterstitial = nullptr;
};

class NativeAds : public AdNetworkAdapter {
public:
    NativeAds(App& owner, NativeRoute route) : AdNetworkAdapter(owner), route_(std::move(route)) {}

    void init(const Json& params) override {
        setup_ = {.listener = adresponse()};
        for (const std::string& key : route_.keys) setup_.values.push_back(memberText(params, key));
        if (route_.placement) setup_.values.push_back(*route_.placement);
        bridge() ? bridge()->init(setup_) : callModule(route_.moduleInit);
    }

    void requestAd() override {
        if (!bridge()) return callModule(route_.moduleInterstitial);
        bridge()->show(route_.restarts ? std::optional(setup_) : std::nullopt);
    }

    void destroy() override {
        if (bridge()) route_.restarts ? bridge()->init(setup_) : bridge()->hide();
    }

private:
    AdBridge* bridge() const { return route_.bridge ? (services().*route_.bridge).get() : nullptr; }

    void callModule(ModuleCall call) const {
        const auto& module = app.attached<Plugins>().tolvaneUtils;
        if (module && call) std::invoke(call, module);
    }

    NativeRoute route_;
    AdBridgeSetup setup_;
};

Adapter along(App& app, NativeRoute route) {
    return std::make_unique<NativeAds>(app, std::move(route));
}

} // namespace

Adapter makeChartboost(App& app) {
    return along(app, {.keys = {"appId", "appSignature"},
                       .moduleInit = &NativeModule::chartboostInit,
                       .moduleInterstitial = &NativeModule::chartboostInterstitial});
}

Adapter makeFlurry(App& app) {
    return along(app, {.bridge = &AdServices::myflurry, .keys = {"appKey"}});
}

Adapter makeLifeStreet(App& app) {
    return along(app, {.bridge = &AdServices::lifestreet, .keys = {"appUrl"}});
}

Adapter makeMillennial(App& app) {
    return along(app, {.bridge = &AdServices::millennial, .keys = {"appId"}, .restarts = true});
}

Adapter makePlayHaven(App& app) {
    return along(app, {.bridge = &AdServices::playhaven,
                       .keys = {"appToken", "appSecret"},
                       .placement = "main",
                       .restarts = true,
                       .moduleInit = &NativeModule::playhavenInit,
                       .moduleInterstitial = &NativeModule::playhavenInterstitial});
}

} // namespace glyph::ads
