/*
 * Starts the whole game under different conditions and checks which page comes up and how it
 * reacts to events from the device: resuming, push messages and turning. Replies to api/user_info
 * can be held back, which lets a test act while the game is still waiting for the server. StartUp
 * adds short helpers that send a resume, turn the device and read the rotation of the stage.
 */
#include "frame/device.hpp"
#include "frame/pages.hpp"
#include "support/game_test.hpp"

namespace glyph {
namespace {

using testing::HasSubstr;

class StartUp : public test::GameTest {
protected:
    void resume() { app().engine.send(SystemEvent{SystemEvent::Type::applicationResume}); }
    void hold(Orientation orientation) { session().platform().turnDevice(app().engine, orientation); }
    double stageRotation() { return app().display.stage()->rotation; }
};

TEST_F(StartUp, TheSplashScreenSpellsTheTitleAndOffersPlayToNewPlayersOnly) {
    for (const auto& [device, height] : {std::pair("iphone4", "480"), std::pair("iphone5", "568")}) {
        launch.platform.device = device;
        start();
        wait(2s);
        gallery(std::string("splash-") + height);
    }
    // Joins all texts of size 30 that share a y, in the order they are seen. A letter even
    // slightly off its line would open a row of its own and fail the comparison.
    std::map<double, std::string> rows;
    for (const SeenText& seen : seenTexts(app()))
        if (seen.size == 30) rows[seen.at.y] += seen.text;
    EXPECT_EQ(rows, (std::map<double, std::string>{{130, "GLYPH"}, {170, "TUMBLE"}}));

    startAsNewPlayer();
    // With the reply held back the game stays on the splash screen, where a new player must not
    // find Play; the release leads on to the main page.
    network.hold("api/user_info");
    start();
    wait(1s);
    EXPECT_TRUE(screen() == "splash" && !sees("Play"));
    network.release();
    wait(50ms);
    EXPECT_EQ(screen(), "mainpage");
}

TEST_F(StartUp, ADeveloperIsTakenToTheirStartPage) {
    startAsNewPlayer();
    // The last entry has the wrong type and must not keep the others from taking effect.
    setDeveloperOverrides({{"debug_devmode", true},
                           {"debug_start_page", "play"},
                           {"debug_start_page_params", {{"level", 2}}},
                           {"debug_memory", true},
                           {"debug_system_info", true},
                           {"debug_font_names", true},
                           {"debug_backtrack", true},
                           {"debug_sql", "of the wrong type"}});
    start();
    wait(2s);
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(registry().current_page_params.level, 2);
    // Exactly one, so the memory display is not added twice.
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("textureMemory: ")).Times(1));
    for (const char* line : {"**System Info**", "FONT: ", "**ADDED TO TABLE**", "page_name - play"})
        EXPECT_THAT(console, HasSubstr(line));
}

TEST_F(StartUp, ResumingRebuildsTheMainPageAndOnlyRefreshesElsewhere) {
    startAsNewPlayer();
    const auto first = registry().current_page;
    resume();
    wait(1s);
    EXPECT_TRUE(screen() == "mainpage" && registry().current_page != first);

    // The reply to this resume arrives once a level is open. It was asked for on the main page,
    // but must not replace the level.
    network.hold("api/user_info");
    resume();
    open("play", {.level = 1});
    const auto level = registry().current_page;
    resume();
    network.release();
    wait(1s);
    EXPECT_EQ(registry().current_page, level);
    EXPECT_EQ(network.requests("api/user_info").size(), 3u);
}

TEST_F(StartUp, IdentifiersAndAPushTokenReachTheServerAndAPushShowsAnAlert) {
    startAsNewPlayer();
    app().engine.send(UidInfoEvent{.mac_address = "00:11"});
    app().engine.send(NotificationEvent{NotificationEvent::Type::remoteRegistration, "push-1"});
    app().engine.send(NotificationEvent{.type = NotificationEvent::Type::remote, .alert = "Your turn"});
    wait(500ms);
    // Both values sit in the same request, although they came in two separate events.
    auto sent = network.requests("api/user_info").at(0).params;
    EXPECT_TRUE(sent["_mac"] == "00:11" && sent["_notification_token"] == "push-1");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Alert", "Your turn", "OK"}));
    EXPECT_EQ(registry().online_mode, true);
}

TEST_F(StartUp, TheStageCatchesUpWithTheDeviceWhateverTheScreensDo) {
    start();
    hold(Orientation::landscapeLeft);
    wait(1s);
    // Landscape is ignored; the stage turns between the two portrait positions alone.
    EXPECT_EQ(stageRotation(), 0);

    const Millis turn = isIpad(app()) ? 750ms : 600ms;
    hold(Orientation::portraitUpsideDown);
    wait(100ms);
    // Arrives 100 ms into the first turn and must wait for it. After one full turn the stage
    // stands at -180, after another it is back at 0. The page change in between must not cut the
    // animation short.
    hold(Orientation::portrait);
    GamePages::ChangePage(app(), "splash");
    wait(turn - 100ms);
    EXPECT_NEAR(stageRotation(), -180, 0.01);
    wait(turn);
    EXPECT_NEAR(stageRotation(), 0, 0.01);

    hold(Orientation::portraitUpsideDown);
    wait(1s);
    // The stage is upside down here, so the tap also checks that touches are turned with it.
    tapText("Play");
    wait(1s);
    EXPECT_EQ(screen(), "mainpage");
}

} // namespace
} // namespace glyph
