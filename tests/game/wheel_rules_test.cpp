/*
 * Drives the wheel game's rule functions directly and its level dialogs through taps. The rule
 * tests put a scenario in place with playing, call into GameUtils, then read the answer along with
 * the turn state attached to the current game, since some of those calls change it. The dialog
 * tests open a modal and let it settle; where they close it, they do so as a player would, then
 * check the registry, the clock or the screen.
 */
#include "game/level_dialogs.hpp"
#include "game/wheel_rules.hpp"
#include "saga/progress.hpp"
#include "saga/settings_corner.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

using WheelRules = SagaTest;
class LevelDialogs : public SagaTest {
protected:
    /// Taps the dimmed screen beside the panel.
    void closeByOverlay() {
        tap({20, 20});
        settle();
    }
};

// A threshold counts once the score equals it: with 300, 2000 and 5000, a score of 299 earns
// nothing, 300 earns one star, 4999 two and 5000 three.
TEST_F(WheelRules, StarsAreTheThresholdsReached) {
    // No game is set up at this point, so even a high score gives zero.
    EXPECT_EQ(GameUtils::GetStars(app(), 9000), 0);
    playing({{"success", {300, 2000, 5000}}});
    for (const auto& [score, stars] : {std::pair{299, 0}, {300, 1}, {4999, 2}, {5000, 3}})
        EXPECT_EQ(GameUtils::GetStars(app(), score), stars);
    // A success value that is a single number instead of a list gives no stars, though 9000 is far
    // above it.
    playing({{"success", 4}});
    EXPECT_EQ(GameUtils::GetStars(app(), 9000), 0);
}

// The 23 entries are 21 from the consonants freebie, with QU as one entry and Z last, followed by
// the two named letters in their given order. T therefore appears twice, as duplicates are kept.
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
    // The call also switches the spin button, so it stands first in the expression and the button
    // is read after it. With T hidden there is still a consonant to find, hence no message.
    EXPECT_FALSE(GameUtils::GetConsonantsMessage(app()) || panel->spin_btn->disabled);
    letters.back()->hidden = false;
    EXPECT_TRUE(GameUtils::GetConsonantsMessage(app()) && panel->spin_btn->disabled);
    // This freebie lifts the rule: the same board, with just a vowel hidden, gives no message.
    game.scenario.freebies = {"vowel_points"};
    EXPECT_FALSE(GameUtils::GetConsonantsMessage(app()));
}

TEST_F(WheelRules, APowerupNeedsItsPriceUnlessThePlayerIsImmortal) {
    CurrentGame& game = playing(Json::object());
    // The balance stays at zero for the whole test, so the second powerup succeeds through the
    // freebie alone.
    app().user.info->account["coins"] = "0";
    EXPECT_FALSE(GameUtils::DoPowerup(app(), PowerupKind::safe));
    gallery("wheel_rules_need_coins");
    EXPECT_TRUE(findImage("images/need_coins.png"));
    EXPECT_FALSE(game.attached<WheelTurn>().doing_powerup);

    game.scenario.freebies = {"immortal"};
    EXPECT_TRUE(GameUtils::DoPowerup(app(), PowerupKind::yolo));
    EXPECT_EQ(game.attached<WheelTurn>().powerup_type, PowerupKind::yolo);
}

TEST_F(LevelDialogs, TheInformationTellsTheLimitAndEveryWayOutRestartsTheClock) {
    int ticks = 0;
    // Takes the place of the level's countdown under its registered name, so that ticks shows
    // whether the clock runs.
    registry().page_timers["gameCountdown"] = app().timers.every(100ms, [&ticks] { ++ticks; });
    const Json limits = {{"time_max", 60}, {"spins_max", 5}};
    struct Case {
        std::string setup, message;
        std::function<void()> close;
    };
    // Both limits are given in each case, so the setup alone decides which is told: 60 seconds
    // reads as 1:00, five spins as a count, and standard names neither.
    const Case cases[] = {{"timer", "You have 1:00 to complete this puzzle", [this] { closeByCross(); }},
                          {"spins", "You have 5 spins to complete this puzzle", [this] { closeByOverlay(); }},
                          {"standard", "Spin and try to solve the puzzle", [this] { tapText("Okay"); }}};
    for (const auto& [setup, message, close] : cases) {
        playing({{"game_setup", {setup}}, {"phrase_constraints", limits}});
        GameUtils::ShowScenarioInfoModal(app(), {.score = 1200});
        // Read once the dialog is open, so the same number serves twice: no growth while it
        // stands, growth after it closes.
        const int before = ticks;
        settle();
        gallery("level_info_" + setup);
        EXPECT_TRUE(sees(message) && sees("This is a " + setup + " level") && sees("Score: 1,200"));
        EXPECT_EQ(ticks, before) << "the clock stands while the player reads";
        close();
        settle();
        EXPECT_FALSE(registry().modal);
        EXPECT_GT(ticks, before) << "after the " << setup << " level's information";
    }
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
    // The level's end takes a while to appear, so the test polls for up to four seconds instead of
    // settling once.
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
    const auto panel = page->attached<ScreenCorner>().settings_panel;
    EXPECT_FALSE(panel->active) << "a closed corner stays closed";

    // An open corner is put away by every way out.
    const std::function<void()> closings[] = {[this] { closeByCross(); }, [this] { closeByOverlay(); },
                                              [this] { press("rematch"); }};
    // toggleCorner flips the state, so each round relies on the one before having left the corner
    // closed.
    for (const auto& close : closings) {
        saga::toggleCorner(app());
        settle();
        ASSERT_TRUE(panel->active);
        GameUtils::ShowFailureModal(app());
        settle();
        close();
        settle();
        EXPECT_FALSE(panel->active || registry().modal);
    }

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
