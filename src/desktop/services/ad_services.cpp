/*
 * Answers ad requests with a failure in the form that each interface uses: an error event, a
 * message to a listener or an event dispatched on the runtime. The answers go through timers of 0
 * ms instead of being given inside the call. makeAdServices builds one object for each interface,
 * and they hold references to the engine or its timers, so they must not be used after it is gone.
 */
#include "desktop/services/makers.hpp"
#include "engine/services/ads.hpp"

// No ad network has a component for the desktop. Each of these says so in the way that its callers
// understand, and contacts nobody.

namespace glyph::desktop {
namespace {

// The timer owns copies of the listener and the event, so neither has to outlive the call. An
// empty listener sets no timer.
template <class Listener, class Event>
void tellLater(Timers& timers, Listener listener, Event event) {
    if (listener) timers.after(0ms, [listener = std::move(listener), event] { listener(event); });
}

// Keeps one listener for each provider and answers show and fetch through that of the current one.
class EmptyAdLibrary : public AdLibrary {
public:
    explicit EmptyAdLibrary(Timers& timers) : timers_(timers) {}

    void init(const std::string& provider, AdProviderSetup setup) override {
        fail(setup.sdkInitialized);
        // The assignment in the subscript also makes this provider the current one: after init for
        // "a" and then "b", show answers to b's listener until setCurrentProvider("a"). The
        // general listener is preferred, with adLoaded as the fallback.
        listeners_[current_ = provider] = setup.listener ? setup.listener : setup.adLoaded;
    }
    // The name is not checked. One that was never given to init finds an empty listener, and show
    // and fetch then stay silent.
    void setCurrentProvider(const std::string& provider) override { current_ = provider; }
    void show(const AdShowOptions&) override { fail(listeners_[current_]); }
    void fetch(AdKind, const std::string&) override { fail(listeners_[current_]); }
    void hide() override {}
    // A definite no, where the type would also allow an absent answer.
    std::optional<bool> isAdAvailable() override { return false; }

private:
    void fail(const AdRequestListener& listener) {
        tellLater(timers_, listener, AdRequestEvent{.isError = true});
    }

    Timers& timers_;
    std::map<std::string, AdRequestListener> listeners_;
    std::string current_;
};

// Only show gives an answer; init just keeps the listener. A show before init has nobody to tell
// and does nothing.
class EmptyAdColony : public AdColonyPlugin {
public:
    explicit EmptyAdColony(Timers& timers) : timers_(timers) {}

    void init(NativeAdListener listener, const std::string&, const std::string&) override {
        listener_ = std::move(listener);
    }
    void show(const std::string&) override {
        tellLater(timers_, listener_, NativeAdMessage("ad_not_received"));
    }
    void hide() override {}

private:
    Timers& timers_;
    NativeAdListener listener_;
};

// For interfaces that take no listener: the event goes to whoever listens on the runtime. The
// engine is captured by reference and has to be there when the timer fires, while the event is
// copied.
template <class Event>
void dispatchLater(Engine& engine, Event event) {
    engine.timers.after(0ms, [&engine, event] { engine.runtime.dispatchEvent(event); });
}

/// It never announces a cached ad.
class EmptyAdBuddiz : public AdBuddizPlugin {
public:
    explicit EmptyAdBuddiz(Engine& engine) : engine_(engine) {}

    void setLogLevel(const std::string&) override {}
    void setAndroidPublisherKey(const std::string&) override {}
    void setIOSPublisherKey(const std::string&) override {}
    void cacheAds() override {}
    void showAd() override { dispatchLater(engine_, AdBuddizEvent{AdBuddizEvent::Value::didFailToShowAd}); }

private:
    Engine& engine_;
};

// Both interstitials answer with the same event, so a listener cannot tell from it which one was
// asked for.
class EmptyNativeModule : public NativeModule {
public:
    explicit EmptyNativeModule(Engine& engine) : engine_(engine) {}

    void chartboostInit() override {}
    void chartboostInterstitial() override { reportNoAd(); }
    void playhavenInit() override {}
    void playhavenInterstitial() override { reportNoAd(); }

private:
    void reportNoAd() { dispatchLater(engine_, NativeAdEvent{"ad_not_received"}); }

    Engine& engine_;
};

class EmptyClient : public InterstitialClient {
public:
    explicit EmptyClient(Timers& timers) : timers_(timers) {}

    void start(const std::map<std::string, std::string>&) override {}
    std::shared_ptr<FullscreenAd> createFullscreen(FullscreenAdListener listener) override {
        showFullscreen(std::move(listener));
        // The caller gets no ad object but its listener is still told, through the timer that
        // showFullscreen has just set. Callers have to be ready for the null.
        return nullptr;
    }
    void showFullscreen(FullscreenAdListener listener) override {
        tellLater(timers_, std::move(listener), FullscreenAdEvent::adNotReceived);
    }

private:
    Timers& timers_;
};

} // namespace

// Those that answer through a listener need only the timers; the native module and adBuddiz take
// the whole engine because they dispatch on its runtime.
std::shared_ptr<AdServices> makeAdServices(Engine& engine) {
    return std::make_shared<AdServices>(AdServices{
        .library = std::make_shared<EmptyAdLibrary>(engine.timers),
        .client = std::make_shared<EmptyClient>(engine.timers),
        .nativeModule = std::make_shared<EmptyNativeModule>(engine),
        .adColony = std::make_shared<EmptyAdColony>(engine.timers),
        .adBuddiz = std::make_shared<EmptyAdBuddiz>(engine),
    });
}

} // namespace glyph::desktop
