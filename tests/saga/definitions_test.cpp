/*
 * Compares the saga layer's definitions with those of the game module, then tests the layer's own
 * on their own. The first test runs the same calls under both sets, and the fixture installs the
 * saga set over the game's for the tests that follow. These cover the target of a level, the cost
 * of quitting, the way from a won level to its modal, and the countdown of the lives box.
 */
#include "frame/operations.hpp"
#include "kit/action_item.hpp"
#include "kit/activity.hpp"
#include "kit/backgrounds.hpp"
#include "saga/module.hpp"
#include "saga/progress.hpp"
#include "saga/shrink_items.hpp"
#include "support/saga_test.hpp"

namespace glyph::test {
namespace {

// The three success values are the points needed for one, two and three stars.
const Json wheelLevel = {{"saga_order", 2}, {"success", {300, 2000, 5000}}};

/// The saga layer's own definitions, as they are when no game module follows.
class SagaDefinitions : public SagaTest {
protected:
    // The base has to start the app first, because its start puts the game's definitions in place
    // and this install must come after them to win.
    void SetUp() override {
        SagaTest::SetUp();
        saga::install(app());
    }
};

TEST_F(SagaTest, TheGamesDefinitionsReplaceTheSagaLayers) {
    // The game's definitions go first because the install in the second pass replaces them, and
    // nothing in the loop puts them back.
    for (const bool game : {true, false}) {
        if (!game) saga::install(app());
        open("newuser");
        playing(wheelLevel);
        const auto page = registry().current_page;
        EXPECT_EQ(app().GameContent.info.sprite_info.empty(), !game);
        EXPECT_EQ(GameUtils::GetGameTarget(app()).stars.has_value(), !game);

        page->insert(GameUtils::GetActionItem(app(), "Row"));
        EXPECT_EQ(findText("Row")->fill, Paint(game ? cl_infotextdark : cl_titlecolor));
        page->insert(GameUtils::GetLivesGroup(app(), page));
        EXPECT_EQ(sees("Lives:"), !game);

        GameUtils::ToggleActivityIndicator(app(), true);
        EXPECT_EQ(bool(findImage("images/loading_spinner.png")), !game);
        GameUtils::ToggleActivityIndicator(app(), false);

        GameUtils::ShowExitConfirmModal(app());
        EXPECT_DOUBLE_EQ(frame()->panelBounds().height(), game ? 460 : 280);

        // The definitions that the two modules share are one function.
        EXPECT_TRUE(app().ops->ShrinkItems.isDefinedAs(saga::shrinkItems));
        EXPECT_TRUE(app().ops->GetStars.isDefinedAs(saga::starsFor));

        progress().seen_tutorial = true;
        open("play", {.level = 1});
        GameUtils::GameOutcome(app(), {.level = 1});
        EXPECT_TRUE(waitUntil([this] { return sees("Try Again") || sees("Level Failed"); }, 4s));
        EXPECT_EQ(sees("Try Again"), game);
    }
}

TEST_F(SagaDefinitions, TheTargetIsTheNextStarOrTheBestResult) {
    struct Case {
        LevelRecord record;
        bool timed;
        int stars;
        double points;
    };
    playing(wheelLevel);
    // The target is the next star's threshold unless the record already beats it. With one star
    // and 2500 points, the second star's 2000 is behind the player, so 2500 stands. With a timer
    // less is better, so a record of 250 wins over 2000.
    for (const Case& c :
         {Case{{}, false, 1, 300}, Case{{1, 2500}, false, 2, 2500}, Case{{2, 2500}, false, 3, 5000},
          Case{{3, 6000}, false, 3, 6000}, Case{{}, true, 1, 300}, Case{{1, 250}, true, 2, 250}}) {
        progress().level_data[2] = c.record;
        app().settings.game_config.target_type = c.timed ? "timer" : "points";
        const GameTarget target = GameUtils::GetGameTarget(app());
        EXPECT_EQ(target.stars, c.stars);
        EXPECT_EQ(target.points, c.points);
    }
    playing({{"success", 4}});
    EXPECT_EQ(GameUtils::GetGameTarget(app()).stars, 1);
}

TEST_F(SagaDefinitions, QuittingCostsALifeAndKeepsTheProgress) {
    passLevels(1);
    progress().current_level = 7;
    progress().winnings = 500;
    playing(wheelLevel);
    // A running clock gives the quit something to stop, and the requests are forgotten so that the
    // one sync counted below belongs to the quit.
    registry().game_clock = app().timers.every(1s, [] {});
    network.forgetRequests();
    GameUtils::ShowExitConfirmModal(app(), {.score = 2500});
    settle();
    gallery("saga_exit_confirm");
    press("exit");
    EXPECT_FALSE(registry().game_clock || registry().current_game || progress().winnings);
    EXPECT_TRUE(sees("Level Failed"));
    wait(2500ms);
    EXPECT_TRUE(sees("You pushed the quit button"));
    EXPECT_EQ(network.requests("api/sync_user").size(), 1u);

    // Starting again shows that the lost life and the levels were stored, and that the current
    // level stayed at 7.
    start();
    EXPECT_EQ(progress().lives, 4);
    EXPECT_EQ(progress().current_level, 7);
    EXPECT_TRUE(progress().level_data[1].complete);
}

TEST_F(SagaDefinitions, AWonLevelLeadsToItsModalUnlessTheScreenIsLeft) {
    GameUtils::GameOutcome(app(), {.won = true, .level = 2, .score = 12});
    wait(3500ms);
    EXPECT_TRUE(sees("Level 2") && findImage("images/buttons/next.png"));
    EXPECT_NE(progress().lives, 4);

    // The same win again, but the screen is left after 2200 ms, before the modal is due. The
    // pending step must not open it over the main page.
    open("newuser");
    GameUtils::GameOutcome(app(), {.won = true, .level = 2});
    wait(2200ms);
    open("mainpage");
    settle();
    EXPECT_FALSE(registry().modal);
}

TEST_F(SagaDefinitions, TheLivesBoxCountsUpToFull) {
    defineBlank("blank");
    open("blank");
    registry().current_page->insert(GameUtils::GetBG(app()));
    app().user.info->recharge_time = 3;
    // Three lives that are full in 5 seconds, at 3 seconds a life, put the next one 2 seconds
    // away. Then 0:03 is shown for the last life, and at five lives the timer has to be gone.
    setLives(3, 5);
    registry().current_page->insert(GameUtils::GetLivesGroup(app(), registry().current_page))->place(10, 10);
    EXPECT_TRUE(sees("3") && sees("0:02"));
    GameUtils::ToggleActivityIndicator(app(), true);
    gallery("saga_lives_box_and_spinner");
    wait(2100ms);
    EXPECT_TRUE(sees("4") && sees("0:03"));
    wait(3s);
    EXPECT_TRUE(sees("5"));
    EXPECT_FALSE(registry().page_timers["livesCountdown"]);
}

} // namespace
} // namespace glyph::test
