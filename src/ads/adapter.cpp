#include "ads/adapter.hpp"

#include "ads/adapters/makers.hpp"
#include "frame/log.hpp"

namespace glyph::ads {

NativeAdListener AdNetworkAdapter::adresponse() const {
    return [&app = app](const NativeAdMessage& message) { return AdMediator::adresponse(app, message); };
}

std::unique_ptr<AdNetworkAdapter> makeAdapter(App& app, std::string_view name) {
    static constexpr std::pair<std::string_view, Adapter (*)(App&)> makers[] = {
        {"admediator_adbuddiz", makeAdBuddiz},
        {"admediator_adcolony", makeAdColony},
        {"admediator_admob", makeWebAds},
        {"admediator_chartboost", makeChartboost},
        {"admediator_crossinstall", makeCrossInstall},
        {"admediator_engine", makeEngineAds},
        {"admediator_flurry", makeFlurry},
        {"admediator_houseads", makeHouseAds},
        {"admediator_inneractive", makeInneractive},
        {"admediator_lifestreet", makeLifeStreet},
        {"admediator_millennial", makeMillennial},
        {"admediator_nativex", makeNativeX},
        {"admediator_playhaven", makePlayHaven},
        {"admediator_revmob", makeRevMob},
        {"admediator_specialoffer", makeSpecialOffer},
        {"admediator_vungle", makeVungle},
    };
    for (const auto& [known, make] : makers)
        if (known == name) return make(app);
    return nullptr;
}

void trace(const App& app, std::string_view text) {
    if (app.debug.debug_ads) logLine(app, text);
}

} // namespace glyph::ads
