#include "dormant/tutorials/tutorials.hpp"
#include "frame/pages.hpp"
#include "frame/text.hpp"
#include "kit/activity.hpp"
#include "kit/backgrounds.hpp"
#include "support/game_test.hpp"

namespace glyph {
namespace {

/// Stands in for the screens that have tutorials, and for a page manager that offers them.
class Tutorials : public test::GameTest {
protected:
    void SetUp() override {
        startAsNewPlayer();
        defineScreens();
    }

    void defineScreens() {
        // The screen names come from the tutorial table itself, so a tutorial on a new screen gets
        // its page here without further work.
        for (const auto& [name, ids] : TutorialUtils::GetTutorialIDs().ids)
            GamePages::define(app(), GamePages::PageFolder::pages, name, [this](App& app, const PageParams&) {
                auto page = app.display.newGroup<PageGroup>();
                page->insert(GameUtils::GetBG(app));
                page->insert(app.display.newImage("images/topbar_bg.png"))->place(Anchor::TopLeft, 0, 0);
                page->insert(leftText(app, screen(), 12, 20, 17, {.font = app.game_config.title_font}));
                // The page keeps its own copy; later changes to the fixture's options reach pages
                // built afterwards, not this one.
                page->attached<TutorialOptions>() = options;
                page->loadingCallback = [&app] { TutorialUtils::offerTutorial(app); };
                return page;
            });
    }

    /// Whether the visit brings up a tutorial.
    bool visit(const std::string& name, PageParams params = {}) {
        open(name, std::move(params));
        return sees("Skip Tutorial");
    }

    std::string completed() { return app().user.info->text("tutorials_complete"); }
    std::size_t flagsSent() { return network.requests("api/set_tutorial").size(); }

    TutorialOptions options;
};

TEST_F(Tutorials, AllElevenShowOnceAndThenTheServerIsTold) {
    const PageParams scouting{.mode = "scouting"}, hostile{.type = "hostile"};
    // The order matters: home and loot_detail appear twice with equal parameters, and the second
    // visit gets the second tutorial because the first is already spent. The two for
    // opponent_detail are told apart by mode and type.
    const std::tuple<std::string, std::string, PageParams, std::string> tour[] = {
        {"home_1", "home", {}, "Push to see what you can assemble"},
        {"home_2", "home", {}, "Scavenge for More!"},
        {"scavenge", "scavenge", {}, "Select loot, then push to swap"},
        {"workbench", "workbench", {}, "If 'Assemble' is active, push it to assemble"},
        {"stash", "stash", {}, "You can only add 100% researched items here"},
        {"arena", "arena", {}, "Push for more info"},
        {"store", "store", {}, "These things can help"},
        {"loot_detail", "loot_detail", {}, "Items research over time"},
        {"loot_detail_2", "loot_detail", {}, "Note: Item will become unusable if pushed"},
        {"opponent_detail", "opponent_detail", scouting, "You can also propose a trade"},
        {"opponent_detail_hostile", "opponent_detail", hostile, "It's gonna attack you!"}};
    app().user.info->account["tutorials_complete"] = "";
    const Bounds content{0, 0, gameWidth(app()), gameHeight(app())};
    std::string seen;
    for (const auto& [id, name, params, caption] : tour) {
        EXPECT_TRUE(visit(name, params) && sees(caption)) << id;
        gallery("tutorial-" + id);
        // Captions and other texts must all lie within the screen, whichever tutorial is up.
        for (const SeenText& text : seenTexts(app()))
            EXPECT_TRUE(content.contains({text.at.x, text.at.y})) << text.text;
        // The expected list grows within the comparison: after the first visit it is "home_1",
        // after the second "home_1,home_2".
        EXPECT_EQ(completed(), seen += (seen.empty() ? "" : ",") + id);
    }
    // Showing the last tutorial does not send the flag yet. It goes out in the second round, when
    // a visit finds nothing left, and just once over those eleven visits.
    EXPECT_EQ(flagsSent(), 0u);

    for (const auto& [id, name, params, caption] : tour) EXPECT_FALSE(visit(name, params)) << id;
    EXPECT_EQ(flagsSent(), 1u);
    EXPECT_EQ(app().user.info->text("tutorial"), "1");
}

TEST_F(Tutorials, TheOpponentsWaitForTheirKindOfVisitInOrder) {
    // The hostile tutorial comes after the scouting one, so a hostile visit shows nothing until a
    // scouting visit has shown its own. A visit that is both, or neither, shows nothing either.
    const std::pair<PageParams, bool> visits[] = {{{}, false},
                                                  {{.type = "hostile"}, false},
                                                  {{.mode = "scouting", .type = "hostile"}, false},
                                                  {{.mode = "scouting"}, true},
                                                  {{.mode = "scouting"}, false},
                                                  {{.type = "hostile"}, true},
                                                  {{.type = "hostile"}, false}};
    for (const auto& [params, shown] : visits)
        EXPECT_EQ(visit("opponent_detail", params), shown) << toJson(params);
}

TEST_F(Tutorials, WhatWasSeenIsRememberedForThatPlayerAcrossARestart) {
    // Empty entries between the commas are dropped when the next id is added, which gives
    // "arena,store".
    app().user.info->account["tutorials_complete"] = ",arena,,";
    visit("store");
    EXPECT_EQ(completed(), "arena,store");
    start();
    wait(2s);
    defineScreens();
    EXPECT_FALSE(visit("store") || visit("arena"));
    // The memory belongs to a player's id, so another id on the same device sees the store's
    // tutorial afresh.
    app().user.info->account["id"] = "someone else";
    EXPECT_TRUE(visit("store"));
}

TEST_F(Tutorials, SkippingEndsThemAllAndTheTapGoesOn) {
    visit("home");
    int tapsBelow = 0;
    // This handler sits on the page beneath the tutorial; a count of one shows that the tap on the
    // skip text also reached what lies below, and reached it once.
    registry().current_page->child(1)->onTap([&tapsBelow](const TapEvent&) { return ++tapsBelow > 0; });
    tapText("Skip Tutorial");
    wait(1s);
    EXPECT_EQ(tapsBelow, 1);
    EXPECT_EQ(network.requests("api/set_tutorial").at(0).params.at("value"), "1");
    EXPECT_TRUE(screen() == "home" && !sees("Skip Tutorial"));
    // The arena's tutorial had not been shown yet, so skipping counts for the unseen ones too.
    EXPECT_FALSE(visit("arena"));
}

TEST_F(Tutorials, NoneIsSpentWhereItCannotShow) {
    EXPECT_FALSE(TutorialUtils::GetTutorial(app())) << "the main page has none";
    options._tutorial_not_allowed = true;
    EXPECT_FALSE(visit("home"));
    // Lifts the ban on the page already open, so that the busy indicator is now what holds the
    // tutorial back.
    registry().current_page->attached<TutorialOptions>() = {};
    GameUtils::ToggleActivityIndicator(app(), true);
    TutorialUtils::offerTutorial(app());
    // Neither refused offer was recorded, so the first home tutorial is still there to be shown
    // below.
    EXPECT_EQ(completed(), "");

    options = {};
    EXPECT_TRUE(visit("home") && sees("Your loot"));
    // Switching the indicator off takes the tutorial down, its caption included.
    GameUtils::ToggleActivityIndicator(app(), false);
    EXPECT_FALSE(sees("Skip Tutorial") || sees("Your loot"));

    // Without user data a visit must get by with no tutorial.
    app().user.info.reset();
    EXPECT_FALSE(visit("arena"));
}

} // namespace
} // namespace glyph
