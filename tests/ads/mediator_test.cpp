/*
 * Drives the ad mediator through startup, configuration and ad breaks, and checks which network it
 * picks, when it asks the server again and what it writes to the console. Weights from a
 * configuration decide the draw, and a refusal moves on to the next network by priority. Most
 * tests start without ads and then hand in a configuration themselves, so the order is start,
 * configure, then draw or show.
 */
#include "ads/ad_test.hpp"
#include "ads/weights.hpp"

namespace glyph::test {
namespace {

using testing::HasSubstr;
using testing::Not;

using Mediator = AdTest;

// An empty range has its end one below its start, so no draw can hit it. A small sum is stretched
// to 100: 0, 30, 20 become 0, 60, 40, hence {1, 0}, {1, 60}, {61, 100}. A sum of 160 stays as it
// is, a negative weight counts as zero, and 1e308 is cut to 100, since two of those would overflow
// a double. If all are zero, the first takes the whole range.
TEST(AdWeights, BecomeRangesThatLeaveNoDrawOut) {
    const std::pair<std::vector<double>, std::vector<ads::WeightRange>> cases[] = {
        {{1, 1, 1}, {{1, 34}, {35, 67}, {68, 100}}},
        {{0, 30, 20}, {{1, 0}, {1, 60}, {61, 100}}},
        {{0, 1, 2}, {{1, 1}, {2, 34}, {35, 100}}},
        {{80, 80}, {{1, 80}, {81, 160}}},
        {{0, 0}, {{1, 100}, {101, 100}}},
        {{-50, 10}, {{1, 0}, {1, 100}}},
        {{30, 1e308, 1e308}, {{1, 30}, {31, 130}, {131, 230}}},
        {{33.3, 33.3, 33.3}, {{1, 33}, {34, 67}, {68, 100}}},
        {{}, {}},
    };
    for (const auto& [weights, ranges] : cases)
        EXPECT_EQ(ads::weightRanges(ads::normalisedWeights(weights)), ranges) << Json(weights);
}

TEST_F(Mediator, AsksAtStartWithoutTheTokenAndAgainOnlyWhenDue) {
    startAsNewPlayer();
    // Counts from the last forgetRequests, so the request made at launch is included.
    const auto requestsAfterAnAd = [this] {
        AdMediator::show(app(), {});
        AdMediator::destroy(app());
        wait(50ms);
        return network.requests("api/adconfig").size();
    };
    network.forgetRequests();
    network.loseReplies("api/adconfig");
    launch.platform.device = "ipad";
    start();
    const auto sent = network.requests("api/adconfig").at(0).params;
    EXPECT_EQ(sent.at("game"), "quillstorm");
    EXPECT_EQ(sent.at("device"), "ipad");
    EXPECT_FALSE(sent.contains("api_token"));

    wait(1s);
    network.restore();
    // The launch request lost its reply, so the first ad asks again: 2. That one is answered, and
    // the next falls due after about an hour: still 2 after 3590 s, 3 after another 15 s.
    EXPECT_EQ(requestsAfterAnAd(), 2);
    wait(3590s);
    EXPECT_EQ(requestsAfterAnAd(), 2);
    wait(15s);
    EXPECT_EQ(requestsAfterAnAd(), 3);
    EXPECT_EQ(network.requests("api/adconfig").back().params.at("device"), "ipad");
}

TEST_F(Mediator, DrawsByWeightAndFollowsLaterConfigurations) {
    useScript();
    startWithoutAds();
    const auto drawn = [this] {
        std::map<std::string, int> times;
        for (int i = 0; i < 1000; ++i) {
            AdMediator::loadNewAd(app());
            ++times[AdMediator::current_network(app())];
        }
        return times;
    };
    // Only flurry and engine can be drawn: the text "10" counts as a number, "many" does not, and
    // the malformed entries must not spoil the rest. 30 against 10 gives flurry 75 percent, about
    // 750 of 1000 draws.
    configure({networkDef("flurry", 30),
               networkDef("engine", "10"),
               networkDef("lifestreet", "many"),
               networkDef("../../lib/user", 50),
               7,
               {{"name", {1, 2}}}});
    auto times = drawn();
    EXPECT_EQ(times.size(), 2);
    EXPECT_NEAR(times["admediator_flurry"], 750, 50);

    // The network that is not mentioned keeps its 25.
    configure({{{"name", "admediator_flurry"}, {"enabled", false}}, networkDef("lifestreet", 25)});
    times = drawn();
    EXPECT_EQ(times.size(), 2);
    EXPECT_NEAR(times["admediator_engine"], 500, 50);
}

TEST_F(Mediator, BackfillsByPriorityAndAsksEachNetworkOnce) {
    useScript();
    startWithoutAds();
    // Chartboost alone has a weight, so it is drawn first. The others follow by rising priority,
    // -1 before 9, and null comes last.
    configure({networkDef("flurry", 0, {}, nullptr), networkDef("lifestreet", 0, {}, 9),
               networkDef("chartboost", 100, {}, 5), networkDef("playhaven", 0, {}, -1)});
    // The second round shows that a new ad starts with a fresh list of networks to ask.
    for (int ad = 0; ad < 2; ++ad) {
        script.calls.clear();
        AdMediator::show(app(), {});
        EXPECT_EQ(AdMediator::current_network(app()), "admediator_chartboost");
        // Six refusals meet three remaining networks; the surplus ones must start nothing.
        for (int i = 0; i < 6; ++i) app().engine.send(NativeAdEvent{"ad_not_received"});
        EXPECT_EQ(script.takeCalls(),
                  "module.chartboostInterstitial; playhaven.show   main; lifestreet.show; flurry.show");
        EXPECT_EQ(AdMediator::current_network(app()), "");
        AdMediator::destroy(app());
    }
}

TEST_F(Mediator, LetsAPluginShowItsAdOnlyDuringTheBreak) {
    startWithoutAds();
    EXPECT_EQ(AdMediator::adresponse(app(), "ad_received"), false);
    EXPECT_EQ(AdMediator::shouldDisplayInterstitial(app()), "no");
    openBreak();
    EXPECT_EQ(AdMediator::adresponse(app(), "ad_received"), true);
    EXPECT_EQ(AdMediator::shouldDisplayInterstitial(app()), "yes");
}

TEST_F(Mediator, TheDevelopersListReplacesTheServersAndTracesHoldNoSecret) {
    setDeveloperOverrides({{"debug_ads", true}, {"debug_adnetwork", Json::array({networkDef("engine", 1)})}});
    startWithoutAds();
    configure({networkDef("playhaven", 100, {{"appToken", "tok-77"}, {"appSecret", "sec-77"}})});
    AdMediator::show(app(), {});
    EXPECT_EQ(AdMediator::current_network(app()), "admediator_engine");
    EXPECT_THAT(console, HasSubstr("admediator_playhaven"));
    // Token and secret share the ending -77, so one check covers both, and the line before proves
    // that the configuration was traced at all.
    EXPECT_THAT(console, Not(HasSubstr("-77")));
}

TEST_F(Mediator, TheViewportAndTheUserAgentSuitTheDevice) {
    const std::tuple<const char*, bool, const char*, const char*> cases[] = {
        {"iphone5", false, "width=320;", "CPU iPhone OS 4_2 like Mac OS X"},
        {"android", false, "width=320; initial-scale=1; minimum-scale=1; maximum-scale=2;",
         "Android 2.2; en-us; Nexus One Build/FRF91"},
        {"ipad", true, "width=160; initial-scale=1; minimum-scale=1; maximum-scale=1;", "Mobile/8F190"},
    };
    for (const auto& [device, unscaled, content, agent] : cases) {
        launch.platform.device = device;
        setDeveloperOverrides({{"dontScaleOnIPAD", unscaled}});
        startWithoutAds();
        // Holds in later rounds too, so a restart drops the agent of the round before.
        EXPECT_EQ(AdMediator::getUserAgentString(app()), std::nullopt) << "before any configuration";
        configure({});
        EXPECT_EQ(AdMediator::viewportMetaTagForPlatform(app()),
                  fmt::format(R"(<meta name="viewport" content="{} user-scalable=0;"/>)", content));
        EXPECT_THAT(AdMediator::getUserAgentString(app()).value_or(""), HasSubstr(agent)) << device;
    }
}

} // namespace
} // namespace glyph::test
