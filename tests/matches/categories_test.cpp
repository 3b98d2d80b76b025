/*
 * Drives the category screens of a running game: the list with its purchases, the summary of one
 * category, the way into play and the fallback to the main page. A test opens a screen by name
 * with page parameters, taps what it finds by text or image, and then reads the screen, the
 * account or the run state. The fixture's setup starts a player with 25 coins, and the balances
 * expected here are counted from that sum unless a test overwrites it. Edits to the account, the
 * settings or the network's answers come before the open that is to show them.
 */
#include "frame/device.hpp"
#include "matches/screens.hpp"
#include "matches_test.hpp"

namespace glyph::test {
namespace {

using Categories = MatchesTest;

const Json kitchen{{"id", 1}, {"name", "In the Kitchen"}};
const Json weather{{"id", 2}, {"name", "Weather"}};

TEST_F(Categories, ALockedOneIsBoughtForCoins) {
    open("categories");
    EXPECT_EQ(std::ranges::count(texts(), "unlocked"), 4); // three public ones and the gift
    gallery("categories");
    press("Weather");
    // A category that is already unlocked raises no purchase dialog, so the list stays free for
    // the next scroll and tap.
    EXPECT_FALSE(registry().modal_mode);

    scrollTo("Night Sky");
    // Taken after the scroll and before the purchase, so that the last check can tell whether the
    // list keeps its scroll position, to within one unit, when it is drawn again.
    const double row = findText("Night Sky")->contentBounds().yMin;
    press("Night Sky");
    gallery("categories-purchase");
    press("Buy");
    // The price is 5: 25 coins less 5 leave 20, and the unlocked rows go from 4 to 5.
    EXPECT_TRUE(sees("You have 20 coins"));
    EXPECT_EQ(std::ranges::count(texts(), "unlocked"), 5);
    EXPECT_NEAR(findText("Night Sky")->contentBounds().yMin, row, 1);
}

TEST_F(Categories, OneThatCostsTooMuchStaysLocked) {
    open("categories");
    scrollTo("Tall Tales");
    gallery("categories-end");
    press("Tall Tales");
    press("Buy");
    // 25 coins do not cover the price of 50, so a dialog is still up after Buy. It has to be
    // closed before the list can be read, and the balance and the price must both be as before.
    EXPECT_TRUE(registry().modal_mode);
    closeErrorBox();
    EXPECT_TRUE(sees("You have 25 coins") && sees("unlock for 50 coins"));
}

TEST_F(Categories, ARefusedOrBrokenListLeavesAWayOut) {
    // A balance of one coin asks for the singular, "1 coin".
    account()["coins"] = 1;
    // The null entry has to be passed over, the id arrives as text, and a category whose cost is
    // empty counts as unlocked. The page parameter carries an empty list, so Gift can come from
    // this answer alone.
    network.answerText(
        "api/categories",
        R"({"success": 1, "data": {"categories": [null, {"id": "4", "name": "Gift", "cost": {}}]}})");
    open("categories", {.result = {{"categories", Json::array()}}});
    EXPECT_TRUE(sees("You have 1 coin") && sees("Gift") && sees("unlocked"));

    network.answer("api/categories", {{"success", 0}, {"error", "Closed today"}});
    open("categories");
    EXPECT_TRUE(sees("Closed today"));
    closeErrorBox();
    // After a refusal there is no list to tap, so the back button has to work and lead to the
    // store.
    pressButton("button_back_icon");
    EXPECT_EQ(screen(), "store");
}

TEST_F(Categories, TheSummaryShowsTheLevelUpOnceItIsReached) {
    // A reference into the live state: the insert further down changes the same set that the next
    // open reads.
    auto& solved = app().appstate.app_state.phrases_completed;
    // Of these two, "1" alone counts for the kitchen, which is not enough for the next category.
    solved = {"1", "4"}; // one of them is another category's
    open("categorysummary", {.category = kitchen});
    EXPECT_FALSE(sees("Next Category"));
    gallery("categorysummary");
    tapImage("images/rate_us.png");
    EXPECT_THAT(opened(), testing::ElementsAre(isAndroid(app()) ? app().gen_config.android_store_url
                                                                : app().gen_config.apple_store_url));

    solved.insert("2");
    app().user.info->show_rate_banner = false;
    open("categorysummary", {.category = kitchen, .completed = true});
    EXPECT_TRUE(sees("Next Category"));
    EXPECT_FALSE(findImage("images/rate_us.png"));
    gallery("categorysummary-completed");
    // The sprite's frame is read twice, 200 ms apart, to show that the confetti is moving and not
    // just drawn.
    const auto confetti = findImage("images/sprite_sheets/confetti.png").as<Sprite>();
    const int frame = confetti->frame();
    wait(200ms);
    EXPECT_NE(confetti->frame(), frame);
}

TEST_F(Categories, PlayDrawsAnUnsolvedPhraseAndKeepsAnEarlierGame) {
    RunState& run = app().appstate.app_state;
    // With 1 and 3 solved, phrase 2 is the one left to draw, so the draw has a fixed result. The
    // second round opens Weather while the kitchen game is still stored, and play must resume that
    // game and not replace it.
    run.phrases_completed = {"1", "3"};
    for (const Json& category : {kitchen, weather}) {
        open("categorysummary", {.category = category});
        pressButton("play");
        EXPECT_EQ(screen(), "play");
        EXPECT_EQ(run.current_game["category"], kitchen);
        EXPECT_EQ(run.current_game["phrase"]["id"], 2);
    }
    // Assigning a fresh state also drops the current game, as members that are not named get their
    // defaults. With all three phrases solved, a phrase of category 1 must be drawn even so.
    run = {.phrases_completed = {"1", "2", "3"}};
    open("playcategory", {.category = kitchen});
    EXPECT_EQ(run.current_game["phrase"]["category_id"], 1);
}

TEST_F(Categories, AnEmptyCatalogueStartsNoGame) {
    // The 3 is no record and the other entry has no id, so neither can be played. The press on
    // play must then leave the current game null and not half made.
    account()["phrases"] = Json::parse(R"([3, {"category_id": 1}])");
    open("categorysummary", {.category = kitchen});
    pressButton("play");
    EXPECT_EQ(screen(), "categorysummary");
    EXPECT_TRUE(sees("This category has no phrases yet"));
    EXPECT_TRUE(app().appstate.app_state.current_game.is_null());
}

TEST_F(Categories, WhatIsNotFoundIsSaidOnTheMainPage) {
    // The first element names std::pair because the braced ones give the compiler no type to
    // deduce.
    for (const auto& [name, error] : {std::pair{"categorysummary", "Category not found"},
                                      {"playcategory", "Category not found"},
                                      {"setcategory", "Match not found"},
                                      {"matchsummary", "Match not found"}}) {
        // All four screens get the same parameters: a match id without a match, and a category
        // that is text where a record is expected.
        open(name, {.match_id = "99", .category = "junk"});
        EXPECT_EQ(screen(), "mainpage") << name;
        EXPECT_TRUE(sees(error)) << name;
    }
}

TEST_F(Categories, WithALeftBarTheBarsStandStill) {
    app().settings.game_config.left_nav = true;
    // Puts an empty group in place of the left bar, so the test does not depend on what the bar
    // draws.
    app().attached<matches::LeftNavigation>().GetLeftBar = [](App& owner) {
        return owner.display.newGroup();
    };
    open("categorysummary", {.transition = Transition::slide, .category = kitchen});
    // The objects listed here are exempt from the slide. They must still go when their page goes,
    // which is why the title is looked for after the way home.
    EXPECT_EQ(registry().current_page->skip_slide.size(), 3u);
    pressButton("button_home_icon");
    EXPECT_EQ(screen(), "mainpage");
    EXPECT_FALSE(sees("Category"));
}

} // namespace
} // namespace glyph::test
