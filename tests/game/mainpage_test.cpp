/*
 * Checks the main page's Share and Rate spots, the corner picture that asks for a rating, the
 * bands around the screen, and the pictures that sharing produces. The tests act through taps and
 * then look at what left the game: opened addresses, the message and file handed to the share
 * sheet, logged requests and single pixels. Launch settings are changed before the game starts,
 * while progress and the sharing plugin are changed in the running app. Much depends on the waits,
 * because several checks fall in the middle of an animation.
 */
#include "engine/services/share_sheet.hpp"
#include "frame/pages.hpp"
#include "menus/share_picture.hpp"
#include "support/play_test.hpp"

namespace glyph::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MainPage = PlayTest;
using Sharing = PlayTest;

TEST_F(MainPage, RateOpensTheDevicesStoreOnceAndGivesTheScreenBack) {
    for (const char* device : {"iphone5", "android"}) {
        launch.platform.device = device;
        // Both addresses are set in both rounds and end in the device's name, so opening the other
        // device's store would fail the comparison below.
        launch.settings.gen_config.apple_store_url = "https://store.example/iphone5";
        launch.settings.gen_config.android_store_url = "https://store.example/android";
        start();
        open("mainpage");
        tapText("Rate");
        wait(100ms);
        // The second tap comes 100 ms after the first, while the first is still being acted on,
        // and must not open the store again.
        tapText("Rate");
        wait(2s);
        EXPECT_THAT(opened(), ElementsAre(std::string("https://store.example/") + device));
        EXPECT_GT(session().platform().pixelAt(app().engine, {160, centerY(app()) - 85}).g, 0.9);
    }
}

TEST_F(MainPage, EachSpotAnswersOnceTheOtherHasActed) {
    launch.settings.gen_config.apple_store_url = "https://store.example/iphone5";
    start();
    open("mainpage");
    tapText("Share");
    wait(600ms);
    tapText("Cancel");
    wait(300ms);
    tapText("Rate");
    wait(600ms);
    EXPECT_THAT(opened(), ElementsAre("https://store.example/iphone5")) << "while the disc of Share shows";

    tapText("Share");
    wait(600ms);
    EXPECT_TRUE(sees("Copy text")) << "while the disc of Rate shows";
    tapText("Cancel");
    wait(2s);
    // The earlier read of opened() emptied the list, so this shows that nothing was opened since
    // then, even though Share was tapped while the disc of Rate was showing.
    EXPECT_THAT(opened(), IsEmpty());
}

TEST_F(MainPage, TheRateCornerComesNowAndThenFromLevelFiveAndLeavesAgain) {
    const std::string corner = "images/rate_us.png";
    startAsNewPlayer();
    const auto showings = [&](int number, int visits) {
        progress().current_level = number;
        int shown = 0;
        for (int visit = 0; visit < visits; ++visit) {
            GamePages::ChangePage(app(), "mainpage", {.transition = Transition::none});
            wait(400ms);
            shown += bool(findImage(corner));
        }
        return shown;
    };
    EXPECT_EQ(showings(4, 10), 0);
    // The corner comes by chance, so a range is accepted: 13 to 35 showings in 40 visits. The
    // middle, 24, is a chance of 0.6 a visit, with a standard deviation of about 3.1, so the
    // margin is roughly three and a half of them.
    EXPECT_NEAR(showings(5, 40), 24, 11);

    while (!findImage(corner)) open("mainpage");
    wait(1s);
    gallery("mainpage_rate_corner");
    tapImage(corner);
    EXPECT_THAT(opened(), ElementsAre(testing::HasSubstr("/store/")));
    // The corner takes itself away after a while. Progress is still at level 5 here, as the last
    // call of showings left it.
    wait(11s);
    EXPECT_FALSE(findImage(corner));
}

TEST_F(MainPage, TheBandsAroundTheScreenTakeEveryTouchUpToAHundredUnitsOut) {
    launch.platform.device = "kindle-fire";
    startAsNewPlayer();
    // Under everything else, reaching far beyond the screen, and answering every touch.
    int touched = 0;
    auto reaching = app().display.newRect(centerX(app()), centerY(app()), 1000, 1000, {});
    app().globalRegistry.current_page->insert(0, reaching);
    // Counts the event and returns true, since the count is above zero by then.
    reaching->onTouch([&touched](const TouchEvent&) { return ++touched > 0; });

    const double right = gameWidth(app()), bottom = gameHeight(app());
    for (const Point band : {Point{20, -5},
                             {20, -99},
                             {20, bottom + 5},
                             {20, bottom + 99},
                             {-5, 200},
                             {-99, 200},
                             {right + 5, 200},
                             {right + 99, 200}})
        tap(band);
    EXPECT_EQ(touched, 0);
    // A tap counts twice, once down and once up, so these five taps give ten. The first four lie
    // one unit past the 100 that the bands cover. The last is close to the screen, but in a corner
    // that neither band reaches.
    for (const Point beyond :
         {Point{20, -101}, {20, bottom + 101}, {-101, 200}, {right + 101, 200}, {-5, -5}})
        tap(beyond);
    EXPECT_EQ(touched, 10) << "down and up, beyond the bands and in the corners outside them";
}

TEST_F(Sharing, TheCardSharesTheWordsFoundAndCountsACancelledSheet) {
    // Stands in for the device's share sheet: it keeps what it was given and answers the listener
    // at once, as if the player had cancelled. value() throws if the card passes no picture.
    struct CancellingSheet : ShareSheet {
        std::string text;
        std::filesystem::path picture;
        void show(const std::string& message, const std::optional<std::filesystem::path>& file,
                  ShareListener listener) override {
            text = message;
            picture = file.value();
            listener({});
        }
    };
    startAtLevel(1);
    const auto sheet = std::make_shared<CancellingSheet>();
    app().plugin_sharing = sheet;
    winLevel();
    tapAndWait("Share");
    EXPECT_EQ(sheet->text, "I scored 3 on #GlyphTumble!! \n\n " + app().settings.SERVER_URL + "install");
    EXPECT_EQ(sheet->picture.filename(), "invite_img.jpg");
    EXPECT_THAT(network.requests("api/genlog").back().params,
                testing::IsSupersetOf({testing::Pair("bin", "general_share"), testing::Pair("subbin", "")}));

    app().plugin_sharing = nullptr;
    // Without this, the requests of the first share would still be listed and the check for none
    // would fail.
    network.forgetRequests();
    tapAndWait("Share");
    EXPECT_THAT(network.requests(), IsEmpty());
}

TEST_F(Sharing, TheScorePictureIsSavedWithoutBeingSeen) {
    startAtLevel(1);
    std::filesystem::path saved;
    GameUtils::GetShareScoreImage(app(), [&saved](const auto& path) { saved = path; },
                                  {.score = 1234, .suffix = " points!"});
    // Checked right after the call, before any wait, so that a picture drawn on the visible screen
    // would be caught. The path arrives through the callback later.
    EXPECT_FALSE(sees("1,234 points!"));
    wait(200ms);
    EXPECT_EQ(saved.filename(), "highscore.jpg");

    const auto picture = app().display.newImage("highscore.jpg", Folder::caches);
    // Scaled to a width of 300 and centred on (160, 284), the picture spans x 10 to 310. A height
    // of 200 makes that y 184 to 384, so the pixel at (305, 190) lies just inside its top right
    // corner.
    picture->setScale(300 / picture->width());
    picture->place(160, 284);
    EXPECT_NEAR(picture->contentHeight(), 200, 1);
    EXPECT_GT(session().platform().pixelAt(app().engine, {305, 190}).r, 0.9) << "the light band";
    gallery("share_score_picture");
}

} // namespace
} // namespace glyph::test
