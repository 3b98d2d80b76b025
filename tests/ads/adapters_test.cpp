/*
 * Runs the ad adapters through the mediator and compares what they ask of their ad libraries with
 * expected text. After useScript, scripted ports write down the calls, and takeCalls hands over
 * those made since it was last asked; without it, the desktop's own components answer. Events sent
 * the other way show how an adapter reports a missing or closed ad. Networks are switched off once
 * they have been tested, so that they take no part in the configurations that follow.
 */
#include "ads/ad_test.hpp"
#include "frame/device.hpp"

namespace glyph::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

using Adapters = AdTest;

/// Every key that any adapter reads, each with a value that names it.
const Json allParams{
    {"androidAppid", "droid"}, {"iosAppid", "ios"}, {"appId", "id"},           {"zoneId", "zone"},
    {"appKey", "key"},         {"appUrl", "url"},   {"appToken", "token"},     {"appSecret", "secret"},
    {"android", "droid"},      {"ios", "ios"},      {"appIdentifier", "ident"}};

// The expected behavior of one adapter. An empty text means that the step must reach no port at
// all.
struct AdapterCase {
    std::string network;
    /// The calls that the ports see at each step. {own} is the app id of the device's platform, and
    /// {logs} the logging that is asked for on iOS only.
    std::string init, request, destroy;
    // Set for adapters that answer the request at once with a response event; the others leave the
    // answer to their library.
    bool reportsNoAd = false;
};

// Some adapters prepare the next ad as they are destroyed: revmob closes its ad and creates
// another, while millennial and playhaven repeat their init call. The order of the rows also
// decides which parameters they get in the desktop test.
const AdapterCase adapterCases[] = {
    {"adbuddiz", "buddiz.log Info; buddiz.android droid; buddiz.ios ios; buddiz.cache", "", "", true},
    {"adcolony", "colony.init id zone", "colony.show zone", "colony.hide"},
    {"admob", "", "", "", true},
    {"chartboost", "module.chartboostInit", "module.chartboostInterstitial", ""},
    {"crossinstall", "lib.init crossinstall id",
     "lib.init crossinstall id; lib.show fullscreen main timeout=10", "lib.hide"},
    {"engine", "", "", "lib.hide"},
    {"flurry", "flurry.init key", "flurry.show", "flurry.hide"},
    {"houseads", "", "", "", true},
    {"inneractive", "lib.init inneractive ident", "lib.show fullscreen x=0 y=0 interval=60", "lib.hide"},
    {"lifestreet", "lifestreet.init url", "lifestreet.show", "lifestreet.hide"},
    {"millennial", "millennial.init id", "millennial.show id", "millennial.init id"},
    {"nativex", "lib.init nativex {own}{logs}", "lib.select nativex; lib.show interstitial GameLaunch",
     "lib.select nativex; lib.hide"},
    {"playhaven", "playhaven.init token secret main", "playhaven.show token secret main",
     "playhaven.init token secret main"},
    {"revmob", "client.start droid ios; client.create", "ad.show", "ad.close; client.create"},
    {"specialoffer", "", "", "", true},
    {"vungle", "lib.init vungle {own}; lib.available?",
     "lib.select vungle; lib.available?; lib.select vungle; lib.show",
     "lib.select vungle; lib.hide; lib.available?"},
};

// Needs neither weight nor parameters, since the entry only turns the network off.
Json disabled(const std::string& name) {
    return {{"name", "admediator_" + name}, {"enabled", false}};
}

TEST_F(Adapters, EachDrivesItsPortThroughInitRequestAndDestroy) {
    useScript();
    startWithoutAds();
    const bool android = isAndroid(app());
    for (const AdapterCase& row : adapterCases) {
        SCOPED_TRACE(row.network);
        configure({networkDef(row.network, 100, allParams)});
        // The pattern comes from the table and is not known at compile time, hence fmt::runtime.
        // For nativex it gives "lib.init nativex droid" on Android and "lib.init nativex ios
        // logging" on iOS. A brace in a row is read as a placeholder.
        EXPECT_EQ(script.takeCalls(),
                  fmt::format(fmt::runtime(row.init), fmt::arg("own", android ? "droid" : "ios"),
                              fmt::arg("logs", android ? "" : " logging")));
        responses.clear();
        AdMediator::show(app(), [this] { ++continued; });
        EXPECT_EQ(script.takeCalls(), row.request);
        EXPECT_EQ(responses.size(), row.reportsNoAd ? 1 : 0);
        AdMediator::destroy(app());
        EXPECT_EQ(script.takeCalls(), row.destroy);
        configure({disabled(row.network)});
    }
    EXPECT_EQ(continued, 0);
}

TEST_F(Adapters, OnTheDesktopEveryNetworkEndsInTheHouseAdOrInContinue) {
    // On the desktop these neither show an ad nor report that they have none, so the mediator does
    // not turn to the house ads and only Continue remains.
    const std::set<std::string> silent{"crossinstall", "engine",     "flurry",
                                       "inneractive",  "lifestreet", "millennial"};
    setDeveloperOverrides({{"debug_devmode", true}});
    startWithoutAds();
    // One usable set of parameters and three of the wrong kind, which the adapters have to
    // survive.
    const Json shapes[] = {allParams, nullptr, "text", Json::array({1, Json::array(), nullptr})};
    for (int i = 0; const AdapterCase& row : adapterCases) {
        SCOPED_TRACE(row.network);
        // The shapes alternate by row: adbuddiz gets the full set, adcolony null, admob the text,
        // chartboost the array, and crossinstall the full set again. The houseads row, at index 7,
        // gets the array, which holds no ad, so no picture is expected there.
        configure({networkDef(row.network, 100, shapes[i++ % 4])});
        // Weight 0 leaves the house ads to step in only when the tested network has nothing. The
        // houseads row skips this, as a good list would replace the broken one under test.
        if (row.network != "houseads") configure({networkDef("houseads", 0, Json::array({houseAd()}), 2)});
        openBreak();
        EXPECT_EQ(bool(adImage(app())), !silent.contains(row.network) && row.network != "houseads");
        EXPECT_TRUE(continueByTouch());
        configure({disabled(row.network), disabled("houseads")});
    }
    for (const SentRequest& request : network.requests())
        EXPECT_TRUE(request.url.starts_with(server().baseUrl())) << request.url;
}

TEST_F(Adapters, WhatTheirNetworksReportReachesTheMediator) {
    // What the mediator must make of a message: noAd gives one response event, closed runs the
    // callback passed to show, and none does neither.
    enum class Effect { none, noAd, closed };
    using Value = AdBuddizEvent::Value;
    // The three helpers stand for the ways in which a network can report: a message through the
    // native port, an event of the engine, or a listener given to the ad library. They only build
    // the step, which runs later, so the returned functions hold copies of their arguments.
    const auto native = [this](NativeAdMessage message) { return [=, this] { script.native(message); }; };
    const auto event = [this](auto sent) { return [=, this] { app().engine.send(sent); }; };
    const auto library = [this](AdRequestListener AdProviderSetup::*listener, AdRequestEvent sent) {
        // The listener is looked up when the step runs. The table can therefore be built before
        // the game starts and before an adapter has set its listeners.
        return [=, this] { (script.provider.*listener)(sent); };
    };
    // Equal signals can differ in meaning: isError is ignored for inneractive but means no ad for
    // vungle, and adbuddiz treats a failure to show as a close.
    const std::tuple<const char*, Task, Effect> cases[] = {
        {"adcolony", native("ad_not_received"), Effect::noAd},
        {"adcolony", native(NativeAdRecord{"ad_dismiss.adcolony"}), Effect::closed},
        {"adcolony", native(NativeAdRecord{"ad_cached.adcolony.true"}), Effect::none},
        {"flurry", native("ad_closed"), Effect::closed},
        {"chartboost", event(NativeAdEvent{"ad_not_received"}), Effect::noAd},
        {"chartboost", event(NativeAdEvent{"ad_closed"}), Effect::closed},
        {"adbuddiz", event(AdBuddizEvent{Value::didShowAd}), Effect::none},
        {"adbuddiz", event(AdBuddizEvent{Value::didHideAd}), Effect::closed},
        {"adbuddiz", event(AdBuddizEvent{Value::didFailToShowAd}), Effect::closed},
        {"inneractive", library(&AdProviderSetup::listener, {.isError = true}), Effect::none},
        {"vungle", library(&AdProviderSetup::listener, {.isError = true}), Effect::noAd},
        {"vungle", library(&AdProviderSetup::listener, {.hasEnded = true}), Effect::closed},
        {"nativex", library(&AdProviderSetup::sdkInitialized, {.isError = true}), Effect::noAd},
        {"nativex", library(&AdProviderSetup::adLoaded, {}), Effect::none},
        {"nativex", library(&AdProviderSetup::adLoaded, {.hasEnded = true}), Effect::closed},
        {"revmob", [this] { script.fullscreen(FullscreenAdEvent::adClicked); }, Effect::closed},
    };
    useScript();
    startWithoutAds();
    for (int row = 0; const auto& [name, happen, effect] : cases) {
        SCOPED_TRACE(fmt::format("row {}: {}", ++row, name));
        configure({networkDef(name, 100, allParams)});
        int closes = 0;
        AdMediator::show(app(), [&closes] { ++closes; });
        // Comes after show on purpose: adbuddiz, for one, already answers the request itself with
        // a response, which must not be counted as the effect of the message.
        responses.clear();
        happen();
        EXPECT_EQ(closes, effect == Effect::closed ? 1 : 0);
        EXPECT_EQ(responses.size(), effect == Effect::noAd ? 1 : 0);
        AdMediator::destroy(app());
        configure({disabled(name)});
    }
}

TEST_F(Adapters, ThoseThatPrepareAheadKeepTrackOfTheirAd) {
    useScript();
    startWithoutAds();
    // Asks for one ad and returns the calls this caused, with " (no ad)" added if a response event
    // came at once.
    const auto request = [this] {
        script.calls.clear();
        responses.clear();
        AdMediator::loadNewAd(app());
        return script.takeCalls() + (responses.empty() ? "" : " (no ad)");
    };

    configure({networkDef("adbuddiz", 100)});
    // Once told of a cached ad, the adapter goes on to show it at the second request too, without
    // caching again.
    app().engine.send(AdBuddizEvent{AdBuddizEvent::Value::didCacheAd});
    EXPECT_EQ(request(), "buddiz.show");
    EXPECT_EQ(request(), "buddiz.show");

    configure({disabled("adbuddiz"), networkDef("revmob", 100)});
    // The prepared ad is lost and the client makes no new one. The first request tries to create
    // one and reports no ad; the next goes straight to the client's own show.
    script.fullscreen(FullscreenAdEvent::adNotReceived);
    script.clientMakesAds = false;
    EXPECT_EQ(request(), "client.create (no ad)");
    EXPECT_EQ(request(), "client.show");

    configure({disabled("revmob"), networkDef("vungle", 100)});
    // Leaves the question of availability without an answer, which vungle must take as no ad:
    // lib.show is not called.
    script.libraryHasAd.reset();
    EXPECT_EQ(request(), "lib.select vungle; lib.available? (no ad)");

    configure({disabled("vungle"), networkDef("nativex", 100)});
    script.calls.clear();
    // The first fetch waits until the library reports that it is ready; a dismissed ad is hidden
    // and at once followed by the next fetch.
    script.provider.sdkInitialized({});
    EXPECT_EQ(script.takeCalls(), "lib.select nativex; lib.fetch interstitial GameLaunch");
    script.provider.adDismissed({});
    EXPECT_EQ(script.takeCalls(),
              "lib.select nativex; lib.hide; lib.select nativex; lib.fetch interstitial GameLaunch");
}

TEST_F(Adapters, TheBuildAndTheDeviceDecideWhatIsStarted) {
    // A weight of 0 keeps a network from being chosen for the break, not from being initialized.
    // The request therefore goes to playhaven, while adcolony and nativex still appear among the
    // calls.
    const std::vector<Json> networks{networkDef("playhaven", 100), networkDef("crossinstall", 0, allParams),
                                     networkDef("adcolony", 0, allParams),
                                     networkDef("nativex", 0, allParams)};
    useScript(false);
    launch.platform.device = "android";
    launch.settings.premium_mode = true;
    startWithoutAds();
    configure(networks);
    AdMediator::show(app(), {});
    EXPECT_EQ(
        script.takeCalls(),
        "module.playhavenInit; colony.init id zone; lib.init nativex droid; module.playhavenInterstitial");

    // With this override only nativex is started, and the request to show an ad reaches no port.
    setDeveloperOverrides({{"debug_enterprise", true}});
    startWithoutAds();
    configure(networks);
    AdMediator::show(app(), {});
    EXPECT_EQ(script.takeCalls(), "lib.init nativex droid");
}

TEST_F(Adapters, HouseAdsRotateAndCarryTheDevicesIds) {
    startWithoutAds();
    // Two ids are given, and their placeholders are filled in both notations: "VID%V%" becomes
    // "v1v1". AID and %M% have to come through unchanged.
    app().ids = {.device_id = "d1", .t_vendor_id = "v1"};
    const Json houseAds = networkDef("houseads", 100, R"([
        {"image": "i/DEVICEID/%D%/VID%V%/AID", "target": "t/%M%"},
        {"image": "i?n=2", "target": "t?v=VID", "style": "fullscreen", "salt": true}])"_json);
    configure({houseAds});
    // Two ads in turn give first, second, first. Applying the list again starts the rotation over,
    // so the fourth response is the first ad once more, where going on would have given the
    // second.
    for (int i = 0; i < 3; ++i) AdMediator::loadNewAd(app());
    configure({houseAds});
    AdMediator::loadNewAd(app());

    ASSERT_EQ(responses.size(), 4);
    for (const int first : {0, 2, 3}) EXPECT_EQ(responses[first].imageUrl, "i/d1/d1/v1v1/AID");
    // The uid is joined with "?&" when the target has no query, and with "&" when it has one, as
    // in "t?v=v1&uid=d1". An ad without a style gets 300x250.
    EXPECT_EQ(responses[0].adUrl, "t/%M%?&uid=d1");
    EXPECT_EQ(responses[0].style, "300x250");
    EXPECT_THAT(responses[1].imageUrl, MatchesRegex(R"(i\?n=2&salt=[0-9]{8,9})"));
    EXPECT_EQ(responses[1].adUrl, "t?v=v1&uid=d1");
}

TEST_F(Adapters, TheSpecialOfferShowsOnceItsValuesAreSet) {
    startWithoutAds();
    // A reference into the settings of the running game, so the values can be set only after the
    // start. They are in place before the network is configured and asked for its ad.
    AdConfig& config = app().settings.ad_config;
    config.special_offer_image = houseAd()["image"];
    config.special_offer_target = "market://details";
    config.special_offer_style = "fullscreen";
    configure({networkDef("specialoffer", 100)});
    openBreak();
    tap(adImage(app()));
    EXPECT_THAT(opened(), ElementsAre("market://details?&uid=" + app().ids.device_id));
}

} // namespace
} // namespace glyph::test
