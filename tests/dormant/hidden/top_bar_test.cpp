#include "dormant/hidden/top_bar.hpp"
#include "frame/pages.hpp"
#include "kit/backgrounds.hpp"
#include "support/game_test.hpp"

namespace glyph {
namespace {

constexpr const char* arrow = "images/icons/arrow-left.png";

class HiddenTopBar : public test::GameTest {
protected:
    void SetUp() override {
        startAsNewPlayer();
        for (const char* name : {"mainpage", "newgame", "matchsummary", "setcategory", "store"})
            GamePages::define(app(), GamePages::PageFolder::pages, name, [this](App& app, const PageParams&) {
                auto page = app.display.newGroup<PageGroup>();
                page->insert(GameUtils::GetBG(app));
                page->insert(GameUtils::GetHiddenTopBar(app, options));
                return page;
            });
    }

    HiddenTopBarOptions options;
};

TEST_F(HiddenTopBar, ShowsThePictureOfItsScreenAndAnArrowWhereOneIsAllowed) {
    const std::pair<std::string, std::string> pictures[] = {{"mainpage", "top_bar_free"},
                                                            {"newgame", "top_bar_newmatch"},
                                                            {"matchsummary", "top_bar_match"},
                                                            {"setcategory", "top_bar_PickaRoom"}};
    for (const auto& [name, picture] : pictures) {
        open(name);
        gallery("hidden-bar-" + name);
        EXPECT_TRUE(findImage("images/" + picture + ".png")) << name;
        EXPECT_EQ(bool(findImage(arrow)), name != "mainpage") << name;
    }
    // Both switches are turned on before the page is built; with them the store shows the plain
    // bar and no arrow.
    app().settings.premium_mode = options.hide_backtrack = true;
    open("store");
    EXPECT_TRUE(findImage("images/top_bar.png") && !findImage(arrow));
}

TEST_F(HiddenTopBar, TheArrowLeadsBackWithThePreviousParameters) {
    // The last two rows are the fallbacks: a page that names itself as its way back, or one that
    // was itself reached by going back, leads to mainpage instead.
    const std::tuple<std::string, PageParams, std::string> ways[] = {
        {"newgame", {}, "mainpage"},
        {"setcategory", {}, "store"},
        {"newgame", {.backtrack_page = "matchsummary"}, "matchsummary"},
        {"newgame", {.backtrack_page = "newgame"}, "mainpage"},
        {"newgame", {.backtracking = true, .backtrack_page = "matchsummary"}, "mainpage"}};
    for (const auto& [name, params, target] : ways) {
        // Level 7 belongs to the page left behind, so finding it again after the tap proves that
        // the earlier parameters travel along, even when the target is not the store.
        open("store", {.level = 7});
        open(name, params);
        tapImage(arrow);
        EXPECT_EQ(screen(), target);
        EXPECT_TRUE(registry().current_page_params.backtracking && registry().current_page_params.level == 7);
    }

    bool ran = false;
    // A backtrack function takes the place of the navigation: it runs and the screen stays.
    open("newgame", {.backtrack_function = [&ran] { ran = true; }});
    tapImage(arrow);
    EXPECT_TRUE(ran && screen() == "newgame");
}

TEST_F(HiddenTopBar, RefreshFetchesThePlayerAndRebuildsTheScreen) {
    open("newgame", {.level = 3});
    // This reference turns empty once its page is gone, so !before shows that newgame was built
    // anew and not just left standing.
    const auto before = registry().current_page;
    network.forgetRequests();
    tapImage("images/icons/refresh-topbar.png");
    wait(1s);
    EXPECT_EQ(network.requests("api/user_info").size(), 1u);
    EXPECT_TRUE(!before && screen() == "newgame" && registry().current_page_params.level == 3);

    // With this set, refresh goes to the named page instead of the present one, and level 3 is not
    // carried over.
    app().debug.debug_point_to = "store";
    tapImage("images/icons/refresh-topbar.png");
    wait(1s);
    EXPECT_TRUE(screen() == "store" && !registry().current_page_params.level);
}

} // namespace
} // namespace glyph
