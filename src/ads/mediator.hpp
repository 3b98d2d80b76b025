#pragma once

#include "engine/services/ads.hpp"
#include "frame/app.hpp"
#include "frame/requests.hpp"

// Shows one interstitial ad at a time: from a network drawn by the server's weights, or else from
// the first in backfill order that has one.

namespace glyph {

/// The name of the ad-break screen.
inline constexpr const char* adBreakScreen = "interstitial";

/// One network of the server's configuration.
struct AdNetworkDef {
    std::string name;
    bool enabled = true;
    /// Its share of the draw in percent.
    double weight = 0;
    /// The lowest is asked first; a network without one comes last.
    std::optional<double> backfillpriority;
    Json networkParams;
};

/// How an adapter reports, on the engine's `runtime` dispatcher.
struct AdResponseEvent {
    static constexpr std::string_view eventName = "adMediator_adResponse";
    bool available = false;
    std::optional<std::string> htmlContent;
    std::string imageUrl;
    std::string adUrl;
    /// "fullscreen", or a size such as "300x250".
    std::string style;

    bool isFullscreen() const { return style == "fullscreen"; }
};

namespace AdMediator {

/// Asks the server for the configuration, which is applied when it arrives.
void init(App& app, RequestParams params);
/// Registers, updates or removes one network. A name that is no adapter's is skipped.
void addNetwork(App& app, const AdNetworkDef& def);

/// Starts an ad and gives the group for the caller's screen. `onClose` runs when the ad ends, which
/// may be before this returns.
Ref<Group> show(App& app, Task onClose);
void loadNewAd(App& app);
/// The ad has ended.
void closed(App& app);
/// Takes the ad down, and refreshes the configuration when that is due.
void destroy(App& app);
bool isActive(App& app);
/// The network that the draw chose for the present ad; empty once any network has had no ad for it.
const std::string& current_network(App& app);

void setPosition(App& app, double x, double y);
/// Absent until the first configuration is applied.
std::optional<std::string> getUserAgentString(App& app);
std::string viewportMetaTagForPlatform(App& app);

// For the native layer
/// "yes" or "no".
std::string shouldDisplayInterstitial(const App& app);
std::optional<bool> adresponse(App& app, const NativeAdMessage& message);

} // namespace AdMediator
} // namespace glyph
