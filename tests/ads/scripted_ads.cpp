#include "ads/scripted_ads.hpp"

namespace glyph::test {
namespace {

using String = const std::string&;

// Holds a reference to the ScriptedAds, not a copy, so that object must outlive every component
// made from it.
template <class Interface>
struct Noting : Interface {
    Noting(ScriptedAds& owner, std::string component) : script(owner), name(std::move(component)) {}

    void note(String call) const { script.calls.push_back(name + "." + call); }

    ScriptedAds& script;
    std::string name;
};

// Any kind other than fullscreen reads as interstitial.
std::string kindName(AdKind kind) {
    return kind == AdKind::fullscreen ? "fullscreen" : "interstitial";
}

struct Library : Noting<AdLibrary> {
    using Noting::Noting;

    void init(String provider, AdProviderSetup setup) override {
        // The note comes before the move below, which may leave appId empty. With logging on,
        // provider "p" and id "a1" give "lib.init p a1 logging".
        note(fmt::format("init {} {}{}", provider, setup.appId, setup.logging ? " logging" : ""));
        script.provider = std::move(setup);
    }
    void show(const AdShowOptions& options) override {
        std::string call = "show";
        if (options.kind) call += " " + kindName(*options.kind);
        if (!options.placement.empty()) call += " " + options.placement;
        // Tests whether a value is present, not whether it differs from zero: x set to 0 is noted
        // as " x=0", while an unset x leaves no trace.
        for (const auto& [key, value] : {std::pair{"x", options.x},
                                         {"y", options.y},
                                         {"interval", options.interval},
                                         {"timeout", options.timeout}})
            if (value) call += fmt::format(" {}={}", key, *value);
        note(call);
    }
    void setCurrentProvider(String provider) override { note("select " + provider); }
    void fetch(AdKind kind, String placement) override { note("fetch " + kindName(kind) + " " + placement); }
    void hide() override { note("hide"); }
    std::optional<bool> isAdAvailable() override {
        note("available?");
        // The answer may also be empty, for a library that cannot tell.
        return script.libraryHasAd;
    }
};

struct Colony : Noting<AdColonyPlugin> {
    using Noting::Noting;

    void init(NativeAdListener listener, String appId, String zoneId) override {
        note("init " + appId + " " + zoneId);
        // The bridges write to this same slot, so the listener handed over last is the one a test
        // reaches.
        script.native = std::move(listener);
    }
    void show(String zoneId) override { note("show " + zoneId); }
    void hide() override { note("hide"); }
};

struct Buddiz : Noting<AdBuddizPlugin> {
    using Noting::Noting;

    void setLogLevel(String level) override { note("log " + level); }
    void setAndroidPublisherKey(String key) override { note("android " + key); }
    void setIOSPublisherKey(String key) override { note("ios " + key); }
    void cacheAds() override { note("cache"); }
    void showAd() override { note("show"); }
};

struct Module : Noting<NativeModule> {
    using Noting::Noting;

    void chartboostInit() override { note("chartboostInit"); }
    void chartboostInterstitial() override { note("chartboostInterstitial"); }
    void playhavenInit() override { note("playhavenInit"); }
    void playhavenInterstitial() override { note("playhavenInterstitial"); }
};

struct Ad : Noting<FullscreenAd> {
    using Noting::Noting;

    void show() override { note("show"); }
    void close() override { note("close"); }
};

struct Client : Noting<InterstitialClient> {
    using Noting::Noting;

    void start(const std::map<std::string, std::string>& appIds) override {
        // A map that lacks either platform makes at() throw, so an incomplete start does not pass
        // unnoticed.
        note("start " + appIds.at("Android") + " " + appIds.at("iPhone OS"));
    }
    std::shared_ptr<FullscreenAd> createFullscreen(FullscreenAdListener listener) override {
        note("create");
        // The listener is kept even when clientMakesAds is false and the caller gets null.
        script.fullscreen = std::move(listener);
        return script.clientMakesAds ? std::make_shared<Ad>(script, "ad") : nullptr;
    }
    void showFullscreen(FullscreenAdListener listener) override {
        note("show");
        script.fullscreen = std::move(listener);
    }
};

struct Bridge : Noting<AdBridge> {
    using Noting::Noting;

    void init(const AdBridgeSetup& setup) override { take("init", setup); }
    void show(const std::optional<AdBridgeSetup>& setup) override {
        // Without a setup the listener from an earlier init or show stays in place.
        setup ? take("show", *setup) : note("show");
    }
    void hide() override { note("hide"); }

    void take(String call, const AdBridgeSetup& setup) {
        note(fmt::format("{} {}", call, fmt::join(setup.values, " ")));
        script.native = setup.listener;
    }
};

} // namespace

// Without bridges the last four services are null, as on a build that lacks those plugins. Each
// call makes new components, but all of them note into this one object.
std::shared_ptr<AdServices> ScriptedAds::services(bool withBridges) {
    const auto bridge = [&](const char* name) {
        return withBridges ? std::make_shared<Bridge>(*this, name) : nullptr;
    };
    return std::make_shared<AdServices>(AdServices{
        .library = std::make_shared<Library>(*this, "lib"),
        .client = std::make_shared<Client>(*this, "client"),
        .nativeModule = std::make_shared<Module>(*this, "module"),
        .adColony = std::make_shared<Colony>(*this, "colony"),
        .adBuddiz = std::make_shared<Buddiz>(*this, "buddiz"),
        .myflurry = bridge("flurry"),
        .lifestreet = bridge("lifestreet"),
        .millennial = bridge("millennial"),
        .playhaven = bridge("playhaven"),
    });
}

std::string ScriptedAds::takeCalls() {
    // The exchange empties the list as it is read, so the next call reports new entries alone. The
    // old list lives until the end of this statement, long enough for the join. With no calls the
    // result is "".
    return fmt::to_string(fmt::join(std::exchange(calls, {}), "; "));
}

} // namespace glyph::test
