/*
 * Builds ad adapters that drive one ad library object, which they reach through library(). An
 * adapter is set up with init, shows its ad from requestAd and is hidden by destroy. One family of
 * providers merely traces what the library tells it, while the other turns library events into a
 * missing-ad report or the end of the ad. Because the library is shared, that second family makes
 * its own provider current again before it shows, fetches or hides.
 */
#include "ads/adapters/makers.hpp"
#include "frame/log.hpp"

#include <fmt/format.h>

// The networks that are providers of the platform's ad library.

namespace glyph::ads {
namespace {

/// By itself it is the library's own network, which has nothing to show.
class LibraryAds : public AdNetworkAdapter {
public:
    using AdNetworkAdapter::AdNetworkAdapter;

    void init(const Json&) override {}
    // Sends no answer, so a break that draws this network goes on without an ad and without trying
    // the backfill list.
    void requestAd() override {}
    void destroy() override { library().hide(); }

protected:
    AdLibrary& library() const { return *services().library; }
};

/// A provider that tells the mediator nothing.
struct SilentProvider {
    std::string name;
    std::string appIdKey;
    /// Initialised before every ad, and ahead of that only in the free edition.
    bool startsForEachAd = false;
    AdShowOptions options;
};

class SilentAds : public LibraryAds {
public:
    SilentAds(App& owner, SilentProvider provider) : LibraryAds(owner), provider_(std::move(provider)) {}

    void init(const Json& params) override {
        appId_ = memberText(params, provider_.appIdKey);
        // With startsForEachAd false this starts in both editions. With it true, the premium
        // edition waits for the first requestAd, while the free one starts here and again at each
        // request.
        if (!provider_.startsForEachAd || !app.settings.premium_mode) start();
    }

    void requestAd() override {
        if (provider_.startsForEachAd) start();
        library().show(provider_.options);
    }

private:
    void start() {
        // Captures this, so the adapter must outlive the library's use of the listener.
        const auto log = [this](const AdRequestEvent& event) {
            trace(app,
                  fmt::format("{} event: error {}, ended {}", provider_.name, event.isError, event.hasEnded));
        };
        library().init(provider_.name, {.appId = appId_, .listener = log});
    }

    SilentProvider provider_;
    std::string appId_;
};

/// A provider that reports when it has no ad and when its ad has ended.
class ReportingAds : public LibraryAds {
public:
    ReportingAds(App& owner, std::string provider) : LibraryAds(owner), provider_(std::move(provider)) {}

    void destroy() override { selected().hide(); }

protected:
    // Other adapters may have made their own provider current in the meantime, so code that shows,
    // fetches or hides takes the library from here.
    AdLibrary& selected() const {
        library().setCurrentProvider(provider_);
        return library();
    }

    void start(const Json& params, AdProviderSetup setup) const {
        // The setup is taken by value so that the id can be filled in here. Platforms other than
        // Android use the iOS key.
        setup.appId = memberText(params, onAndroid() ? "androidAppid" : "iosAppid");
        library().init(provider_, std::move(setup));
    }

    // An error reports no ad, an event that has not ended is ignored, and an ended one hides the
    // ad before closing it. Closing can lead through AdMediator::destroy back to destroy here, so
    // hide may run twice for one ad.
    AdRequestListener requestListener() const {
        return [this](const AdRequestEvent& event) {
            if (event.isError) return reportNoAd();
            if (!event.hasEnded) return;
            selected().hide();
            AdMediator::closed(app);
        };
    }

    bool onAndroid() const { return app.engine.device.info().platformName == "Android"; }

private:
    std::string provider_;
};

class NativeX : public ReportingAds {
public:
    explicit NativeX(App& owner) : ReportingAds(owner, "nativex") {}

    void init(const Json& params) override {
        start(params, {.adLoaded = requestListener(),
                       .sdkInitialized = [this](const AdRequestEvent& event) { sdkInitialized(event); },
                       .adDismissed = [this](const AdRequestEvent&) { adDismissed(); },
                       .logging = !onAndroid()});
    }

    void requestAd() override { selected().show({.kind = AdKind::interstitial, .placement = placement}); }

private:
    static constexpr const char* placement = "GameLaunch";

    void fetch() const { selected().fetch(AdKind::interstitial, placement); }

    void sdkInitialized(const AdRequestEvent& event) const {
        if (!event.isError) return fetch();
        logLine(app, "nativex SDK Failed to Initialize");
        reportNoAd();
    }

    void adDismissed() {
        destroy();
        fetch();
    }
};

class Vungle : public ReportingAds {
public:
    explicit Vungle(App& owner) : ReportingAds(owner, "vungle") {}

    void init(const Json& params) override {
        start(params, {.listener = requestListener()});
        library().isAdAvailable();
    }

    void requestAd() override { selected().isAdAvailable() == true ? selected().show({}) : reportNoAd(); }

    void destroy() override {
        // The base call leaves this provider current, and the query after it relies on that.
        ReportingAds::destroy();
        library().isAdAvailable();
    }
};

} // namespace

Adapter makeEngineAds(App& app) {
    return std::make_unique<LibraryAds>(app);
}

Adapter makeCrossInstall(App& app) {
    return std::make_unique<SilentAds>(
        app, SilentProvider{.name = "crossinstall",
                            .appIdKey = "appId",
                            .startsForEachAd = true,
                            .options = {.kind = AdKind::fullscreen, .placement = "main", .timeout = 10}});
}

Adapter makeInneractive(App& app) {
    return std::make_unique<SilentAds>(
        app, SilentProvider{.name = "inneractive",
                            .appIdKey = "appIdentifier",
                            .options = {.kind = AdKind::fullscreen, .x = 0, .y = 0, .interval = 60}});
}

Adapter makeNativeX(App& app) {
    return std::make_unique<NativeX>(app);
}

Adapter makeVungle(App& app) {
    return std::make_unique<Vungle>(app);
}

} // namespace glyph::ads
