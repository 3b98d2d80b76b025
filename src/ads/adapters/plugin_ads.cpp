/*
 * Wraps plug-ins and a client library as ad adapters. The plug-ins may be absent, so calls to them
 * are guarded by a null check, while the client library is used directly. Where an ad can be
 * loaded ahead, init asks for the first one and requestAd shows it or reports that there is none.
 */
#include "ads/adapters/makers.hpp"

// The networks that bring a plug-in or a client library of their own.

namespace glyph::ads {
namespace {

class AdBuddiz : public AdNetworkAdapter {
public:
    explicit AdBuddiz(App& owner) : AdNetworkAdapter(owner) {
        // The handler captures this, so the adapter must stay alive as long as the subscription.
        app.engine.runtime.on<AdBuddizEvent>([this](const AdBuddizEvent& event) { hear(event.value); });
    }

    void init(const Json& params) override {
        if (!plugin_) return;
        plugin_->setLogLevel("Info");
        plugin_->setAndroidPublisherKey(memberText(params, "androidAppid"));
        plugin_->setIOSPublisherKey(memberText(params, "iosAppid"));
        plugin_->cacheAds();
    }

    void requestAd() override { plugin_&& cached_ ? plugin_->showAd() : reportNoAd(); }
    // AdMediator::destroy has already cleared the close function when it calls this, so closing
    // again from here runs nothing and cannot loop.
    void destroy() override { AdMediator::closed(app); }

private:
    void hear(AdBuddizEvent::Value value) {
        using enum AdBuddizEvent::Value;
        if (value == didCacheAd) cached_ = true;
        if (value == didHideAd || value == didClick || value == didFailToShowAd) AdMediator::closed(app);
    }

    const std::shared_ptr<AdBuddizPlugin>& plugin_ = app.attached<Plugins>().AdBuddiz;
    bool cached_ = false;
};

class AdColony : public AdNetworkAdapter {
public:
    using AdNetworkAdapter::AdNetworkAdapter;

    void init(const Json& params) override {
        zoneId_ = memberText(params, "zoneId");
        if (plugin_) plugin_->init(adresponse(), memberText(params, "appId"), zoneId_);
    }

    void requestAd() override {
        if (plugin_) plugin_->show(zoneId_);
    }

    void destroy() override {
        if (plugin_) plugin_->hide();
    }

private:
    const std::shared_ptr<AdColonyPlugin>& plugin_ = app.attached<Plugins>().adcolony;
    std::string zoneId_;
};

/// Keeps one ad prepared ahead of the break.
class RevMob : public AdNetworkAdapter {
public:
    using AdNetworkAdapter::AdNetworkAdapter;

    void init(const Json& params) override {
        services().client->start(
            {{"Android", memberText(params, "android")}, {"iPhone OS", memberText(params, "ios")}});
        prepare();
    }

    void requestAd() override {
        // A failure is kept until an ad is wanted, then reported while a new ad is prepared for a
        // later break.
        if (preparationFailed_) {
            reportNoAd();
            prepare();
        } else if (prepared_) {
            prepared_->show();
        } else {
            services().client->showFullscreen(listener([this] { reportNoAd(); }));
        }
    }

    void destroy() override { prepare(); }

private:
    void prepare() {
        // Closes the ad of the previous break, or one that was not shown, before its pointer is
        // replaced.
        if (prepared_) prepared_->close();
        preparationFailed_ = false;
        prepared_ = services().client->createFullscreen(listener([this] {
            prepared_.reset();
            preparationFailed_ = true;
        }));
    }

    // An event other than adNotReceived ends the ad. What a missing ad means is left to the
    // caller, since a prepared ad can fail ahead of the break and a direct one fails during it.
    FullscreenAdListener listener(Task onNoAd) const {
        return [this, onNoAd = std::move(onNoAd)](FullscreenAdEvent event) {
            event == FullscreenAdEvent::adNotReceived ? onNoAd() : AdMediator::closed(app);
        };
    }

    std::shared_ptr<FullscreenAd> prepared_;
    bool preparationFailed_ = false;
};

} // namespace

Adapter makeAdBuddiz(App& app) {
    return std::make_unique<AdBuddiz>(app);
}

Adapter makeAdColony(App& app) {
    return std::make_unique<AdColony>(app);
}

Adapter makeRevMob(App& app) {
    return std::make_unique<RevMob>(app);
}

} // namespace glyph::ads
