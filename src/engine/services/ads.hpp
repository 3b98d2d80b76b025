#pragma once

#include "engine/ports.hpp"

#include <variant>

// The components through which ad networks show their own ads. Listeners run in a later frame.

namespace glyph {

enum class AdKind { fullscreen, interstitial };

struct AdRequestEvent {
    bool isError = false;
    bool hasEnded = false;
};

using AdRequestListener = std::function<void(const AdRequestEvent&)>;

/// A provider takes either the one `listener` or the three named ones.
struct AdProviderSetup {
    std::string appId;
    AdRequestListener listener;
    AdRequestListener adLoaded, sdkInitialized, adDismissed;
    bool logging = false;
};

struct AdShowOptions {
    /// Absent for a provider with only one kind.
    std::optional<AdKind> kind;
    std::string placement;
    std::optional<int> x, y, interval, timeout;
};

/// The platform's own ad library. Calls go to the provider last initialised or selected.
class AdLibrary : public Port {
public:
    virtual void init(const std::string& provider, AdProviderSetup setup) = 0;
    virtual void setCurrentProvider(const std::string& provider) = 0;
    virtual void show(const AdShowOptions& options) = 0;
    virtual void fetch(AdKind kind, const std::string& placement) = 0;
    virtual void hide() = 0;
    /// Absent where the library cannot tell.
    virtual std::optional<bool> isAdAvailable() = 0;
};

/// "type.provider.result", such as "ad_cached.adcolony.true".
struct NativeAdRecord {
    std::string message;
};

/// A record, or one of the texts "ad_received", "ad_not_received" and "ad_closed".
using NativeAdMessage = std::variant<std::string, NativeAdRecord>;
/// The answer to "ad_received" says whether the ad may be shown.
using NativeAdListener = std::function<std::optional<bool>(const NativeAdMessage&)>;

class AdColonyPlugin : public Port {
public:
    virtual void init(NativeAdListener listener, const std::string& appId, const std::string& zoneId) = 0;
    virtual void show(const std::string& zoneId) = 0;
    virtual void hide() = 0;
};

/// Arrives on the engine's `runtime` dispatcher.
struct AdBuddizEvent {
    static constexpr std::string_view eventName = "AdBuddizEvent";
    enum class Value { didCacheAd, didShowAd, didHideAd, didClick, didFailToShowAd };
    Value value;
};

class AdBuddizPlugin : public Port {
public:
    virtual void setLogLevel(const std::string& level) = 0;
    virtual void setAndroidPublisherKey(const std::string& key) = 0;
    virtual void setIOSPublisherKey(const std::string& key) = 0;
    virtual void cacheAds() = 0;
    virtual void showAd() = 0;
};

/// The native module's answer to an interstitial call, on the engine's `runtime` dispatcher.
struct NativeAdEvent {
    static constexpr std::string_view eventName = "admediator";
    /// "ad_not_received" or "ad_closed".
    std::string response;
};

/// The maker's native module.
class NativeModule : public Port {
public:
    virtual void chartboostInit() = 0;
    virtual void chartboostInterstitial() = 0;
    virtual void playhavenInit() = 0;
    virtual void playhavenInterstitial() = 0;
};

enum class FullscreenAdEvent { adNotReceived, adClosed, adClicked };
using FullscreenAdListener = std::function<void(FullscreenAdEvent)>;

class FullscreenAd : public Port {
public:
    virtual void show() = 0;
    virtual void close() = 0;
};

/// The RevMob network's client library.
class InterstitialClient : public Port {
public:
    /// The app ids by platform name.
    virtual void start(const std::map<std::string, std::string>& appIds) = 0;
    /// None when no ad can be made; the listener is then told that none was received.
    virtual std::shared_ptr<FullscreenAd> createFullscreen(FullscreenAdListener listener) = 0;
    virtual void showFullscreen(FullscreenAdListener listener) = 0;
};

/// What a bridge is told: who listens, and the network's keys in the order that it expects.
struct AdBridgeSetup {
    NativeAdListener listener;
    std::vector<std::string> values;
};

/// A native bridge to one network.
class AdBridge : public Port {
public:
    virtual void init(const AdBridgeSetup& setup) = 0;
    /// Some bridges want their setup again here.
    virtual void show(const std::optional<AdBridgeSetup>& setup) = 0;
    virtual void hide() = 0;
};

struct AdServices {
    std::shared_ptr<AdLibrary> library;
    std::shared_ptr<InterstitialClient> client;
    // Enterprise builds do without these three.
    std::shared_ptr<NativeModule> nativeModule;
    std::shared_ptr<AdColonyPlugin> adColony;
    std::shared_ptr<AdBuddizPlugin> adBuddiz;
    // Any of the bridges may be absent.
    std::shared_ptr<AdBridge> myflurry, lifestreet, millennial, playhaven;
};

} // namespace glyph
