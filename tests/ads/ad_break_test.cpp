/*
 * Follows an ad break through time: when and where Continue appears, where a tap on the ad or a
 * button leads, and what a finished break leaves allocated. A test applies a list of networks,
 * opens the break, moves the clock on with wait and reads positions off the screen. Times count
 * from changeToBreak, and openBreak has already spent 1200 ms when it returns. The counter
 * continued tells whether the break ended through its own continuation.
 */
#include "ads/ad_test.hpp"
#include "frame/pages.hpp"

namespace glyph::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string closeImage = "images/revmob/close_button.png";

class AdBreak : public AdTest {
protected:
    // The game has to be started first, because houseAd reads the server address from its
    // settings. Keys in changes replace those of the ad, so a test can alter the target alone.
    void startWithHouseAd(const std::string& style, const Json& changes = Json::object()) {
        startWithoutAds();
        Json ad = houseAd(style);
        ad.update(changes);
        configure({networkDef("houseads", 100, Json::array({ad}))});
    }

    // Continue must be on the screen already; the found image is used without a check.
    double continueTop() { return findImage(continueImage)->contentBounds().yMin; }
};

TEST_F(AdBreak, AnImageAdStandsInTheMiddleAndContinueSlidesUpAfterFiveSeconds) {
    startWithHouseAd("300x250");
    changeToBreak();
    // Stops just short of five seconds. At 5150 ms Continue is about halfway through its rise of
    // 80 units, and at 5350 ms it has come to rest.
    wait(4950ms);
    EXPECT_EQ(adImage(app())->contentBounds().center(), (Point{centerX(app()), centerY(app())}));
    EXPECT_EQ(adImage(app())->contentWidth(), 300);
    EXPECT_FALSE(findImage(continueImage));
    wait(200ms);
    EXPECT_NEAR(continueTop(), gameHeight(app()) - 40, 10);
    wait(200ms);
    EXPECT_NEAR(continueTop(), gameHeight(app()) - 80, 0.01);
    gallery("ad-image-continue-slide");

    // One tap does two things: it opens the target, with the device id added as a query, and ends
    // the break.
    tap(adImage(app()));
    EXPECT_THAT(opened(), ElementsAre(app().settings.SERVER_URL + "ads/house?&uid=" + app().ids.device_id));
    EXPECT_EQ(continued, 1);
}

TEST_F(AdBreak, AFullScreenAdHidesContinueAndHasItsOwnCloseButton) {
    startWithHouseAd("fullscreen");
    openBreak();
    wait(4500ms);
    EXPECT_NEAR(adImage(app())->contentBounds().xMax, gameWidth(app()), 0.01);
    EXPECT_NEAR(adImage(app())->contentBounds().yMax, gameHeight(app()), 0.01);
    gallery("ad-fullscreen");
    tapImage(closeImage);
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_EQ(continued, 1);

    openBreak();
    // Continue is there behind the picture, so a tap at its place lands on the ad. That opens the
    // page and still runs the continuation.
    EXPECT_TRUE(continueByTouch());
    EXPECT_EQ(opened().size(), 1) << "the finger was on the ad, not on the button behind it";
}

TEST_F(AdBreak, ContinueFadesInAtMidScreenOnlyWhileChartboostHasTheAd) {
    useScript();
    startWithoutAds();
    configure({networkDef("chartboost", 100)});
    openBreak();
    // With the 1200 ms of openBreak this makes 5400 ms, when the fade is over. The second half
    // reports that no ad came, which brings back the usual place near the bottom edge.
    wait(4200ms);
    EXPECT_NEAR(continueTop(), centerY(app()) - 40, 0.01);
    gallery("ad-continue-fade");

    openBreak();
    app().engine.send(NativeAdEvent{"ad_not_received"});
    wait(4200ms);
    EXPECT_NEAR(continueTop(), gameHeight(app()) - 80, 0.01);
}

TEST_F(AdBreak, ABadAdStillEndsInContinue) {
    startWithoutAds();
    const std::string site = app().settings.SERVER_URL;
    // A page that is no picture, a picture that does not exist and an address outside the web:
    // none may be shown, yet the player must be able to leave the break.
    for (const std::string& image :
         {site + "ads/house", site + "ads/none.png", std::string("file:///etc/passwd")}) {
        SCOPED_TRACE(image);
        configure({networkDef("houseads", 100, Json::array({{{"image", image}, {"style", "fullscreen"}}}))});
        openBreak();
        EXPECT_FALSE(adImage(app()));
        EXPECT_TRUE(findImage(closeImage));
        EXPECT_TRUE(continueByTouch());
    }
}

TEST_F(AdBreak, ATargetThatIsNoWebPageIsNotOpened) {
    startWithHouseAd("300x250", {{"target", "file:///bin/sh?http://"}});
    openBreak();
    tap(adImage(app()));
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_EQ(continued, 1);
}

TEST_F(AdBreak, APictureThatComesAfterItsAdIsDiscarded) {
    startWithHouseAd("300x250");
    changeToBreak(Transition::none);
    // Puts an entry with nothing but a name in place of the house ads. The second break then asks
    // for no picture, and one that arrives during the wait belongs to the first.
    AdMediator::addNetwork(app(), {.name = "admediator_houseads"});
    changeToBreak(Transition::none);
    wait(200ms);
    EXPECT_FALSE(adImage(app()));
    EXPECT_THAT(console, testing::HasSubstr("Aborting ad"));
}

TEST_F(AdBreak, InDeveloperModeContinueWaitsForTheAdToStart) {
    setDeveloperOverrides({{"debug_devmode", true}, {"debug_point_to", "splash"}});
    startWithoutAds();
    changeToBreak();
    wait(900ms);
    EXPECT_FALSE(findImage(continueImage));
    wait(500ms);
    tapImage(continueImage);
    EXPECT_EQ(screen(), "splash");
    // The continuation would lead to the splash screen as well; the count of 0 shows that
    // debug_point_to took the player there.
    EXPECT_EQ(continued, 0);
}

TEST_F(AdBreak, AnOvertakenBreakStartsNoAd) {
    useScript();
    startWithoutAds();
    configure({networkDef("chartboost", 100)});
    // Drops the calls made while the network was set up, so that only a request for an ad could
    // appear below.
    script.calls.clear();
    changeToBreak();
    // The circle transition has not yet led to an ad at this point, and the blank page takes over.
    wait(800ms);
    GamePages::define(app(), GamePages::PageFolder::pages, "blank",
                      [](App& game, const PageParams&) { return game.display.newGroup<PageGroup>(); });
    open("blank");
    EXPECT_EQ(script.takeCalls(), "");
    EXPECT_FALSE(AdMediator::isActive(app()));
}

TEST_F(AdBreak, ResumingEndsItOnAndroidOnly) {
    for (const auto& [device, next] : {std::pair{"iphone5", "interstitial"}, {"android", "mainpage"}}) {
        launch.platform.device = device;
        start();
        wait(600ms);
        // A start without a stored token waits on the splash screen for Play; with a token the
        // game goes on by itself.
        if (!app().appstate.api_token) tapText("Play");
        wait(1s);
        open("interstitial");
        app().engine.send(SystemEvent{SystemEvent::Type::applicationResume});
        EXPECT_EQ(screen(), next) << device;
    }
}

TEST_F(AdBreak, TwoHundredBreaksLeaveNothingBehind) {
    setDeveloperOverrides({{"debug_devmode", true}});
    startWithoutAds();
    // Revmob has no ad on the desktop, so when it is drawn the house ads step in and each break
    // has a picture to load and release.
    configure({networkDef("houseads", 50, Json::array({houseAd(), houseAd("fullscreen")}), 2),
               networkDef("revmob", 50)});
    GamePages::define(app(), GamePages::PageFolder::pages, "splash",
                      [](App& game, const PageParams&) { return game.display.newGroup<PageGroup>(); });
    const auto heldAfter = [this](int breaks) {
        for (int i = 0; i < breaks; ++i) {
            openBreak();
            EXPECT_TRUE(adImage(app()));
            // Draws in rounds 0, 50, 100 and 150, and once in the short run of two as well, so
            // both measurements include drawing.
            if (i % 50 == 0) session().platform().draw(app().engine);
            EXPECT_TRUE(continueByTouch());
        }
        // Lets timers and animations that are still running come to their end before they are
        // counted.
        wait(60s);
        return std::tuple(app().display.liveCount(), app().timers.liveCount(), app().animations.liveCount(),
                          app().engine.graphics.textureBytes());
    };
    // Two breaks come first so that whatever is loaded once and kept is part of both figures.
    const auto before = heldAfter(2);
    EXPECT_EQ(heldAfter(200), before);
}

} // namespace
} // namespace glyph::test
