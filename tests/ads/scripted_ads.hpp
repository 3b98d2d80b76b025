#pragma once

#include "engine/services/ads.hpp"

namespace glyph::test {

/// Stands in for every ad component: it notes the calls, and keeps the listeners for a test to call.
struct ScriptedAds {
    std::vector<std::string> calls;
    std::optional<bool> libraryHasAd = true;
    bool clientMakesAds = true;

    AdProviderSetup provider;
    NativeAdListener native;
    FullscreenAdListener fullscreen;

    std::shared_ptr<AdServices> services(bool withBridges);
    /// The calls since the last time, joined with "; ".
    std::string takeCalls();
};

} // namespace glyph::test
