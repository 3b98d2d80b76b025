/*
 * Walks the menu screens by touch and checks the labels, images, addresses and requests that
 * result. Tests change the settings or the player's account first and open a screen afterwards,
 * since the expectations are about what a newly built screen shows. Several then go back, refresh
 * or start again, to tell what a screen keeps from what it builds anew. The gallery calls sit at
 * the points where a screen is in the state under test.
 */
#include "menus/menu_test.hpp"

#include "kit/action_item.hpp"
#include "kit/backgrounds.hpp"
#include "menus/top_bar.hpp"

#include "frame/pages.hpp"

namespace glyph::test {
namespace {

using namespace testing;
using MenuScreens = MenuTest;

// One long walk in which each step starts from the screen that the last one left, so the order of
// the taps matters. The back icon returns from the web page to help, and the home icon ends the
// walk on the main page.
TEST_F(MenuScreens, AreWalkedByTouchThereAndBack) {
    open("help");
    EXPECT_THAT(texts(), IsSupersetOf({"Help", "Got Your Back", "How to Play", "FAQ", "News", "Issues?"}));
    gallery("help");

    choose("How to Play");
    EXPECT_EQ(registry().current_page_params.url, app().settings.SERVER_URL + "howto");
    EXPECT_FALSE(findImage(refreshIcon));
    gallery("webview");
    chooseImage(backIcon);
    EXPECT_EQ(screen(), "help");

    chooseImage("images/buttons/buttonbar_settings_UP.png");
    gallery("settings");
    // Holding the page group lets the test tell the same page from a rebuilt one, which the
    // screen's name alone could not show.
    const Ref<PageGroup> settings = registry().current_page;
    chooseImage("images/buttons/buttonbar_settings_DN.png");
    EXPECT_EQ(registry().current_page, settings) << "the button of the screen on show is disabled";

    chooseImage("images/buttons/buttonbar_leaderboard_UP.png");
    gallery("leadertypes");
    choose("Match Winnings");
    EXPECT_EQ(screen(), "leaders");
    gallery("leaders");

    // The screen before this one is now a leaderboard too, whose reply is of no use to the kinds.
    choose("Day");
    chooseImage(backIcon);
    EXPECT_THAT(texts(), IsSupersetOf({"Leader Types", "Hall of Fame", "Match Wins"}));
    EXPECT_THAT(texts(), Contains(StartsWith("You: Day: 1  Week: 1  All Time: 1")));
    chooseImage(homeIcon);
    EXPECT_EQ(screen(), "mainpage");
}

// The values hold characters with a meaning in an address. Left as they are, the & would end the
// email parameter and the # would cut off the rest as a fragment. So a&b=c@d has to appear as
// a%26b%3dc%40d, with lower-case hex digits, while the brackets in the parameter names stay.
TEST_F(MenuScreens, TicketAddressKeepsHostileValuesInTheirPlace) {
    app().user.info->account.update({{"email", "a&b=c@d"}, {"username", "x y#z"}});
    open("help");
    choose("Issues?");
    EXPECT_EQ(registry().current_page_params.url,
              app().game_config.support_desk_url + "anonymous_requests/new?email=a%26b%3dc%40d" +
                  "&ticket[fields][1]=quillstorm&ticket[fields][2]=x%20y%23z&ticket[fields][3]=" +
                  (launch.platform.device.starts_with("i") ? "ios" : "android"));
}

TEST_F(MenuScreens, EachSwitchFlipsAndLeavesTheListWhereItWas) {
    open("settings");
    for (const std::string name : {"Audio", "Music", "Avatars", "Random Matchups", "Notifications"}) {
        SCOPED_TRACE(name);
        // From this row on the list stands scrolled, so the remaining switches show whether a flip
        // keeps an offset other than zero. The assertion makes sure that the drag really moved the
        // list by more than 40.
        if (name == "Random Matchups") {
            drag({160, 300}, {160, 240}, 600ms);
            settle();
            ASSERT_LT(registry().last_table_position, -40);
        }
        // The height is taken before the tap, and choose may itself scroll a label that lies too
        // near a bar. The comparison therefore relies on the label being clear of both bars
        // already.
        const double y = findText(name + " - Enabled")->contentBounds().yMin;
        choose(name + " - Enabled");
        // This has to stop the test on failure, because the next line dereferences the label it
        // looks for.
        ASSERT_TRUE(sees(name + " - Disabled"));
        EXPECT_NEAR(findText(name + " - Disabled")->contentBounds().yMin, y, 2);
    }
    gallery("settings-off");

    // After a new start the five switches still have to read Disabled, so their states outlast the
    // screen that set them. One is then flipped back from its restored state.
    start();
    settle();
    open("settings");
    EXPECT_THAT(texts(), Contains(EndsWith(" - Disabled")).Times(5));
    choose("Notifications - Disabled");
    EXPECT_TRUE(sees("Notifications - Enabled"));
}

TEST_F(MenuScreens, MusicStartsOnceAndFollowsItsSwitch) {
    // Counts the menu music among the sounds handed over by sounds(). Each call has to yield just
    // what was played since the one before, or the 0 after switching off could not follow the
    // earlier 1.
    const auto startedMusic = [this] { return std::ranges::count(sounds(), app().game_config.menu_music); };
    // The handle left by the main page is dropped and the sounds so far are discarded, so the
    // count begins with the help screen. Opening two screens must then start the music once.
    registry().menu_audio.reset();
    sounds();
    open("help");
    open("settings");
    EXPECT_EQ(startedMusic(), 1);
    choose("Music - Enabled");
    EXPECT_EQ(startedMusic(), 0);
    choose("Music - Disabled");
    EXPECT_EQ(startedMusic(), 1);

    // A screen built while the sound was off keeps no silent handle that would hold the music back.
    choose("Audio - Enabled");
    EXPECT_EQ(startedMusic(), 0);
    choose("Audio - Disabled");
    EXPECT_EQ(startedMusic(), 1);
}

// The same setting may come as a number, a string, null or something of the wrong type. Both 1 and
// "1" switch a row on, while "0", null and an array holding 1 leave it off. A name that is an
// object reads as --none--.
TEST_F(MenuScreens, SettingsReadTheRecordHoweverItsValuesAreSent) {
    std::string longName;
    // The letter takes two bytes in UTF-8, so the name is 300 bytes long. A cut at an odd byte
    // would split a letter, which the final check for a whole letter before the dots would catch.
    for (int i = 0; i < 150; ++i) longName += "ö";
    const struct {
        Json values;
        std::vector<std::string> shown;
    } cases[] = {
        {{{"allow_random_matchups", 1}, {"allow_notifications", "1"}, {"password_set", "0"}},
         {"Random Matchups - Enabled", "Notifications - Enabled", "Password - Set It"}},
        {{{"allow_random_matchups", "0"},
          {"allow_notifications", Json::array({1})},
          {"password_set", 1},
          {"username", {{"name", "x"}}}},
         {"Random Matchups - Disabled", "Notifications - Disabled", "Password - Set", "Currently: --none--"}},
        {{{"allow_random_matchups", nullptr}, {"password_set", "1"}, {"username", longName}},
         {"Random Matchups - Disabled", "Password - Set"}},
    };
    for (const auto& test : cases) {
        // The update replaces just the keys it is given, so a case inherits what earlier ones set.
        // The last case does not mention notifications and does not check them.
        app().user.info->account.update(test.values);
        open("settings");
        for (const std::string& text : test.shown) {
            scrollTo(text);
            EXPECT_TRUE(sees(text)) << test.values << " " << text;
        }
    }
    EXPECT_THAT(texts(), Contains(AllOf(StartsWith("Currently: öö"), EndsWith("ö..."))));
}

TEST_F(MenuScreens, ATapWhereTwoRowsOverlapWorksOne) {
    open("settings");
    // The two rows that the server answers for meet here.
    const double seam = registry().current_page->scroll_group->localToContent({0, 208 + 58.5}).y;
    tap({160, seam});
    settle();
    // The sum is checked, not the row: either switch may answer the touch, but two requests would
    // mean that both did, and none that the tap fell between them.
    EXPECT_EQ(network.requests("api/toggle_random_matchups").size() +
                  network.requests("api/toggle_notifications").size(),
              1);
}

// The record is removed before the screens are built, so each label has to fall back on a default:
// no name, no password, and notifications off.
TEST_F(MenuScreens, StandWithoutAPlayerRecord) {
    app().user.info.reset();
    open("help");
    EXPECT_TRUE(sees("Issues?"));
    open("settings");
    EXPECT_THAT(texts(),
                IsSupersetOf({"Currently: --none--", "Password - Set It", "Notifications - Disabled"}));
}

TEST_F(MenuScreens, BackButtonFindsItsTarget) {
    const auto custom = std::make_shared<PageParams>(PageParams{.topbar_title = "Custom"});
    // Each case opens a screen with its parameters and names the label and the target of its back
    // button. A screen's default applies when nothing is given, when the page named is the screen
    // itself, or when the player is already going back. A function replaces the target but leaves
    // the label Home.
    const struct {
        const char* screen;
        PageParams params;
        const char* label;
        const char* target;
    } cases[] = {
        {"help", {}, "Home", "mainpage"},
        {"webview", {}, "Settings", "settings"},
        {"help",
         {.backtrack_page = "settings", .backtrack_params = custom, .backtrack_title = "Out"},
         "Out",
         "settings"},
        {"help", {.backtrack_page = "help"}, "Home", "mainpage"},
        {"help", {.backtracking = true, .backtrack_page = "settings"}, "Home", "mainpage"},
        {"help",
         {.backtrack_function = [this] { GamePages::ChangePage(app(), "webview"); }},
         "Home",
         "webview"},
    };
    app().settings.game_config.layout_version = 1;
    app().debug.debug_backtrack = true;
    for (const auto& test : cases) {
        // Settings is opened first so that the cases share one starting point, whatever screen the
        // last one ended on.
        open("settings");
        open(test.screen, test.params);
        tapText(test.label);
        settle();
        EXPECT_EQ(screen(), test.target);
        // The title Custom can come only from the parameters passed on to the target, so it must
        // show in the third case and in no other.
        EXPECT_EQ(sees("Custom"), bool(test.params.backtrack_params));
    }
    // The choice is told by the names it was made from.
    EXPECT_THAT(console, HasSubstr("**Backtrack_debug**\n__page_name - help\nbacktracking_allowed - true\n"
                                   "currently_backtracking - false\ncustom_specified - settings\n"
                                   "default_backtrack - settings\npagedata_backtrack - mainpage\n"));
}

TEST_F(MenuScreens, RefreshFetchesThePlayerAndRebuilds) {
    open("help", {.topbar_title = "Kept"});
    const Ref<PageGroup> before = registry().current_page;
    // Opening the screen may have sent requests of its own. Forgetting them makes the count of one
    // belong to the refresh.
    network.forgetRequests();
    chooseImage(refreshIcon);
    EXPECT_THAT(network.requests("api/user_info"), SizeIs(1));
    // The reference turns empty once its page is gone, which shows that the screen was rebuilt and
    // not just updated. The title survives because it is part of the page's parameters.
    EXPECT_FALSE(before);
    EXPECT_TRUE(sees("Kept"));

    // With a screen named here, the same button ends on that screen instead of the one it was
    // pressed on.
    app().debug.debug_point_to_light = "settings";
    chooseImage(refreshIcon);
    EXPECT_EQ(screen(), "settings");
}

TEST_F(MenuScreens, OtherLayoutsAndLabels) {
    // This is a reference into the live settings, so each assignment through it changes what the
    // next screen is built with.
    GameConfig& config = app().settings.game_config;
    config.layout_version = 1;
    open("leaders");
    EXPECT_THAT(texts(), AllOf(IsSupersetOf({"Range:", "Types"}), Not(Contains("Range"))));
    gallery("leaders-layout1");

    app().settings.APP_LABEL = "spindrel";
    open("settings");
    choose("Vibrate - Enabled");
    EXPECT_TRUE(app().appstate.vibrate_disabled);
    gallery("settings-layout1");

    // The whole configuration is replaced: whatever is not named here, the layout version
    // included, returns to its default. The fonts are read from the old value before the
    // assignment takes place, so they carry over.
    config = {.title_font = config.title_font, .text_font = config.text_font, .landscape_mode = true};
    open("help");
    EXPECT_FALSE(sees("FAQ"));
    gallery("help-landscape");
    const Bounds help = findImage("images/buttons/buttonbar_help_DN.png")->contentBounds();
    const Bounds settings = findImage("images/buttons/buttonbar_settings_UP.png")->contentBounds();
    // The two buttons stand one below the other, 67 apart, and the last check keeps the column
    // within the screen's width.
    EXPECT_NEAR(help.yMin, 60, 0.01);
    EXPECT_NEAR(settings.yMin, 127, 0.01);
    EXPECT_LE(settings.xMax, gameWidth(app()));
}

TEST_F(MenuScreens, RowsTakeTurnsAndTheMainPageBarShowsTheLogo) {
    const auto page = registry().current_page;
    page->insert(GameUtils::GetBG(app()));
    page->insert(GameUtils::GetBubbleBG(app(), 80))->place(Anchor::TopCenter, 160, 90);
    // The row carries two faces, an icon and text each. The first must show at once and the second
    // must have taken its place after the wait of 1600 ms.
    page->insert(GameUtils::GetActionItem(app(), "First",
                                          {.icon = "images/core/icons/avatars/avatar_2.png",
                                           .tag_line = "Tag",
                                           .sub_tag = "Sub",
                                           .rotate_icon = "images/core/icons/music_icon.png",
                                           .rotate_text = "Second"}))
        ->place(10, 100);
    page->insert(GameUtils::GetTopBar(app(), {.tall = true}));
    EXPECT_TRUE(findImage("images/top_logo_free.png"));
    EXPECT_FALSE(findImage(homeIcon));
    EXPECT_NEAR(findImage("images/core/icons/avatars/avatar_2.png")->contentHeight(), 40, 0.01);
    EXPECT_NEAR(findText("First")->y, 18, 0.01);
    EXPECT_FALSE(sees("Second"));
    gallery("topbar-logo");
    wait(1600ms);
    EXPECT_TRUE(sees("Second") && !sees("First"));
    EXPECT_TRUE(findImage("images/core/icons/music_icon.png"));
}

} // namespace
} // namespace glyph::test
