#include "game/level_dialogs.hpp"
#include "game/wheel_rules.hpp"
#include "saga/progress.hpp"
#include "saga/settings_corner.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

using WheelRules = SagaTest;
using LevelDialogs = SagaTest;

TEST_F(WheelRules, StarsAreTheThresholdsReached) {
    EXPECT_EQ(GameUtils::GetStars(app(), 9000), 0);
    playing({{"success", {300, 2000, 5000}}});
    for (const auto& [score, stars] : {std::pair{299, 0}, {300, 1}, {4999, 2}, {5000, 3}})
        EXPECT_EQ(GameUtils::GetStars(app(), score), stars);
    playing({{"success", 4}});
    EXPECT_EQ(GameUtils::GetStars(app(), 9000), 0);
}

TEST_F(WheelRules, FreebiesRevealTheConsonantsAndThenTheNamedLetters) {
    CurrentGame& game = playing({{"freebies", {{"1", "consonants"}, {"revealed_chars", {"T", "E"}}}}});
    GameUtils::ScenarioLettersRevealed(app());
    const auto& revealed = game.attached<WheelTurn>().letters_revealed;
    ASSERT_EQ(revealed.size(), 23u);
    EXPECT_THAT(std::vector(revealed.end() - 4, revealed.end()), testing::ElementsAre("QU", "Z", "T", "E"));
}

TEST_F(WheelRules, TheSpinButtonStopsWhenOnlyVowelsAreHidden) {
    CurrentGame& game = playing(Json::object());
    const auto panel = game.attached<WheelTurn>().action_panel = app().display.newGroup<ActionPanel>();
    panel->spin_btn = app().display.newGroup<ButtonObject>();
    auto& letters = registry().registeredPageVariables.attached<PhraseBoard>().letters;
    for (const char* letter : {"A", "T"}) {
        letters.push_back(app().display.newGroup<PhraseTile>());
        letters.back()->letter = letter;
        letters.back()->hidden = true;
    }
    EXPECT_FALSE(GameUtils::GetConsonantsMessage(app()) || panel->spin_btn->disabled);
    letters.back()->hidden = false;
    EXPECT_TRUE(GameUtils::GetConsonantsMessage(app()) && panel->spin_btn->disabled);
    game.scenario.freebies = {"vowel_points"};
    EXPECT_FALSE(GameUtils::GetConsonantsMessage(app()));
}

TEST_F(WheelRules, APowerupNeedsItsPriceUnlessThePlayerIsImmortal) {
    CurrentGame& game = playing(Json::object());
    app().user.info->account["coins"] = "0";
    EXPECT_FALSE(GameUtils::DoPowerup(app(), PowerupKind::safe));
    gallery("wheel_rules_need_coins");
    EXPECT_TRUE(findImage("images/need_coins.png"));
    EXPECT_FALSE(game.attached<WheelTurn>().doing_powerup);

    game.scenario.freebies = {"immortal"};
    EXPECT_TRUE(GameUtils::DoPowerup(app(), PowerupKind::yolo));
    EXPECT_EQ(game.attached<WheelTurn>().powerup_type, PowerupKind::yolo);
}

TEST_F(LevelDialogs, TheInformationTellsTheLimitAndOnlyOkayRestartsTheClock) {
    int ticks = 0;
    registry().page_timers["gameCountdown"] = app().timers.every(100ms, [&ticks] { ++ticks; });
    const Json limits = {{"time_max", 60}, {"spins_max", 5}};
    for (const auto& [setup, message] : {std::pair{"timer", "You have 1:00 to complete this puzzle"},
                                         {"spins", "You have 5 spins to complete this puzzle"},
                                         {"standard", "Spin and try to solve the puzzle"}}) {
        playing({{"game_setup", {setup}}, {"phrase_constraints", limits}});
        GameUtils::ShowScenarioInfoModal(app(), {.score = 1200});
        settle();
        gallery(std::string("level_info_") + setup);
        EXPECT_TRUE(sees(message) && sees(std::string("This is a ") + setup + " level") &&
                    sees("Score: 1,200"));
        closeByCross();
    }
    EXPECT_EQ(ticks, 0);

    playing({{"success", 4}});
    GameUtils::ShowScenarioInfoModal(app());
    settle();
    tapText("Okay");
    settle();
    EXPECT_GT(ticks, 0);
}

TEST_F(LevelDialogs, EndWithinAShortScreen) {
    launch.platform.device = "ipad";
    start();
    settle();
    GameUtils::ShowFailureModal(app());
    settle();
    const auto body = frame()->modal_bg->child(0);
    EXPECT_LT(body->contentBounds().yMax, gameHeight(app()));
}

TEST_F(LevelDialogs, ExitEndsTheLevelAndCancelDoesNot) {
    progress().seen_tutorial = true;
    open("play", {.level = 1});
    GameUtils::ShowExitConfirmModal(app(), {.score = 1200});
    settle();
    gallery("level_exit_confirm");
    press("cancel");
    EXPECT_FALSE(registry().modal || registry().current_game->finished_level);

    GameUtils::ShowExitConfirmModal(app());
    settle();
    tapImage("images/icons/exit.png");
    EXPECT_TRUE(waitUntil([this] { return sees("Try Again"); }, 4s));
}

TEST_F(LevelDialogs, FailureOffersAnotherTryOrTheMainPage) {
    open("newuser");
    const auto page = registry().current_page;
    page->insert(GameUtils::GetSettingsCorner(app(), page));
    GameUtils::ShowFailureModal(app(), {.score = 1200});
    settle();
    gallery("level_failure");
    EXPECT_TRUE(sees("You are out of spins"));
    press("rematch");
    EXPECT_TRUE(page->attached<ScreenCorner>().settings_panel->active);

    GameUtils::ShowFailureModal(app(), {.reason = "time"});
    settle();
    gallery("level_failure_untitled");
    EXPECT_EQ(frame()->title->text, "");
    tapImage("images/icons/login_icon.png");
    settle();
    EXPECT_EQ(screen(), "mainpage");
}

} // namespace
} // namespace glyph::test
