#pragma once

#include "ads/adapter.hpp"

namespace glyph::ads {

using Adapter = std::unique_ptr<AdNetworkAdapter>;

// Ads that the mediator draws
Adapter makeHouseAds(App& app);
Adapter makeSpecialOffer(App& app);
Adapter makeWebAds(App& app);

// Through the platform's ad library
Adapter makeCrossInstall(App& app);
Adapter makeEngineAds(App& app);
Adapter makeInneractive(App& app);
Adapter makeNativeX(App& app);
Adapter makeVungle(App& app);

// Through a plug-in or a client library
Adapter makeAdBuddiz(App& app);
Adapter makeAdColony(App& app);
Adapter makeRevMob(App& app);

// Through a native bridge or the native module
Adapter makeChartboost(App& app);
Adapter makeFlurry(App& app);
Adapter makeLifeStreet(App& app);
Adapter makeMillennial(App& app);
Adapter makePlayHaven(App& app);

/// Where an ad that does not fill the screen goes: there, unless the game is laid out for landscape.
inline void placeSmallAd(App& app, Point inPortrait) {
    const Point position = app.game_config.landscape_mode ? Point{centerX(app) - 100, 10} : inPortrait;
    AdMediator::setPosition(app, position.x, position.y);
}

} // namespace glyph::ads
