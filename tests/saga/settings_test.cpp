/*
 * Drives the settings corner and its modals through taps and button presses, then reads back the
 * saved switches, the open form, the current page and the player's progress. The fixture offers
 * two ways in: openCorner mounts the corner on a newly defined screen and opens its panel, while
 * choose raises the settings modal directly and presses one button in it.
 */
#include "kit/notices.hpp"
#include "saga/gamedata.hpp"
#include "saga/levels.hpp"
#include "saga/settings_corner.hpp"
#include "saga/settings_modals.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

class SagaSettings : public SagaTest {
protected:
    /// On a screen that has nothing else in its corner.
    Ref<SettingsPanel> openCorner(bool with_settings, const std::string& screenName = "blank") {
        // The screen has to be open before the corner is built, because the corner is inserted
        // into whatever registry().current_page is at that moment.
        defineBlank(screenName);
        open(screenName);
        const auto page = registry().current_page;
        page->insert(GameUtils::GetSettingsCorner(app(), page, with_settings))
            .as<SettingsCorner>()
            ->show(app());
        settle();
        tap({gameWidth(app()) - 20, gameHeight(app()) - 20});
        settle();
        return page->attached<ScreenCorner>().settings_panel;
    }
    void choose(const std::string& button) {
        GameUtils::ShowSettingsModal(app());
        settle();
        press(button);
    }
};

TEST_F(SagaSettings, TheCornersSwitchesAreSavedAndMarked) {
    EXPECT_TRUE(openCorner(false)->active);
    press("sound");
    press("music");
    press("info");
    EXPECT_TRUE(app().appstate.audio_disabled && app().appstate.music_disabled);
    // The second press turns sound back on, so its pressed-down picture has to be gone while music
    // stays off for the restart below.
    press("sound");
    EXPECT_FALSE(findImage("images/buttons/sound_down.png"));

    start();
    settle();
    openCorner(true);
    gallery("saga_corner");
    EXPECT_FALSE(app().appstate.audio_disabled);
    const Point music = findImage("images/buttons/music.png")->contentBounds().center();
    // A drag that starts on the button and ends elsewhere must not count as a press. Had it
    // flipped the switch, music_down would no longer be found.
    drag(music, {100, 100});
    EXPECT_TRUE(findImage("images/buttons/music_down.png"));
}

TEST_F(SagaSettings, ExitAsksOnlyWhenThereIsSomethingToLose) {
    CurrentGame& game = playing(Json::object());
    openCorner(false, "play");
    press("login");
    EXPECT_TRUE(sees("you pushed the exit button") && game.freeze_time);
    closeByCross();
    EXPECT_FALSE(game.freeze_time);

    // With GameData attached to the game, the same button goes straight home and asks nothing.
    game.attached<GameData>();
    defineBlank("home");
    press("login");
    EXPECT_EQ(screen(), "home");
}

TEST_F(SagaSettings, TheTwoModalsLeadToEachOtherAndToTheForms) {
    const auto panel = openCorner(true);
    press("settings");
    gallery("saga_settings");
    EXPECT_FALSE(panel->active);
    press("account");
    gallery("saga_account_settings");
    closeByCross();
    EXPECT_TRUE(sees("Settings"));
    closeByCross();

    // The password form is recognised by password_confirm, since the log-in form has a password
    // field too. One cross leaves no modal here, whereas closing the account modal leads back to
    // the settings.
    for (const auto& [button, field] :
         {std::pair{"username", "username"}, {"password", "password_confirm"}, {"login_wide", "password"}}) {
        choose("account");
        press(button);
        EXPECT_TRUE(registry().form && registry().form->contains(field)) << button;
        closeByCross();
        EXPECT_FALSE(registry().modal);
    }
}

TEST_F(SagaSettings, HelpAndCoinsOpenTheirScreens) {
    choose("howto");
    EXPECT_EQ(registry().current_page_params.url, app().settings.SERVER_URL + "howto");
    choose("faq");
    EXPECT_EQ(registry().current_page_params.url, app().game_config.faq_page);
    choose("more_coins");
    EXPECT_EQ(screen(), "store");
}

TEST_F(SagaSettings, TheSocialButtonConnectsFirstAndThenInvites) {
    defineBlank("home"); // the word game's moves on before it has loaded
    expectedErrors = 1;  // the list of friends leads to "userlist", which this game does not have
    choose("facebook_connect");
    tapText("Log in");
    wait(4s);
    EXPECT_NE(app().user.info->text("facebook_id"), "");
    EXPECT_TRUE(sees("Settings"));

    press("facebook_connect");
    // The log-in prompt may or may not come up a second time, so it is answered only when shown.
    if (sees("Log in")) tapText("Log in");
    settle();
    EXPECT_TRUE(sees("Send"));
}

TEST_F(SagaSettings, ResetEmptiesTheLevelRecordsOnlyWhenConfirmed) {
    passLevels(3);
    choose("reset");
    gallery("saga_reset");
    // Leaving the question by its cross has to keep the three records; only the Reset text inside
    // it empties them.
    closeByCross();
    EXPECT_EQ(progress().level_data.size(), 3u);

    choose("reset");
    tapText("Reset");
    settle();
    EXPECT_TRUE(progress().level_data.empty());
    EXPECT_EQ(GameUtils::pendingNotices(app()).at(0).message, "Progress Reset");
}

} // namespace
} // namespace glyph::test
