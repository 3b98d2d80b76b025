/*
 * Covers the smaller building blocks: buttons, activity indicators, panels, decorations, wording
 * helpers and content preloading. Several tests run the same calls before and after kit::install,
 * which swaps in the kit's own definitions, so both sets must behave alike. Others add widgets to
 * the current page, read their size or children and save a picture. The preload test watches both
 * the callbacks and the requests sent.
 */
#include "frame/display_utils.hpp"
#include "kit/activity.hpp"
#include "kit/buttons.hpp"
#include "kit/modal.hpp"
#include "kit/module.hpp"
#include "kit/page_table.hpp"
#include "kit/preload.hpp"
#include "kit/widgets.hpp"
#include "kit_test.hpp"

namespace glyph {
namespace {

using namespace GameUtils;
using Widgets = test::KitTest;

TEST_F(Widgets, ButtonsOfEveryRoleAnswerInBothDefinitions) {
    using enum ButtonColor;
    const std::pair<const char*, ButtonLook> roles[] = {
        {"Default", standard},    {"Inactive", inactive}, {"Bad", bad},
        {"Important", important}, {"Cool", cool},         {"Good", good},
        {"Clear", clear},         {"Shade", lightshade},  {"Own", cl_header}};
    // The first column uses the definitions present at start, the second those put in place by
    // kit::install at the end of the first round.
    for (const double x : {85, 235}) {
        std::size_t taps = 0;
        for (const auto& [name, role] : roles) {
            auto button = add(GetButton(app(), name, 130, 36, {.color = role, .onTap = [&taps] { ++taps; }}));
            // The count of taps so far doubles as the row number, so the rows run from 40 to 440
            // as long as each button answers.
            button->place(x, 40 + 50.0 * taps);
            tap(button);
        }
        EXPECT_EQ(taps, std::size(roles));
        kit::install(app());
    }
    gallery("kit-buttons");
}

TEST_F(Widgets, TallButtonsSetTheirOwnLabelSize) {
    // Up to a height of 25 the requested size of 10 stands. Above that the label takes half the
    // height, rounded down: 26 gives 13 and 45 gives 22.
    for (const auto& [height, size] : {std::pair{25, 10}, {26, 13}, {45, 22}})
        EXPECT_EQ(GetButton(app(), "Go", 100, height, {.fontsize = 10})->attached<ButtonParts>().label->size,
                  size);

    // With buttonize off the tap handler is not connected, so tapping the label must not reach
    // FAIL. UpdateButton can still change words and colours.
    auto button = GetButton(app(), "Old", 100, 30, {.onTap = [] { FAIL(); }, .buttonize = false});
    button->place(160, 300);
    UpdateButton(button, "New", ButtonColor::bad);
    tapText("New");
    EXPECT_EQ(findText("New")->fill, cl_badbuttontext);
}

TEST_F(Widgets, IndicatorLeavesTheBarsUsableAndNeverStays) {
    int taps = 0;
    makeTapable(add(app().display.newScreenRect({0, 0, 0, 0})), [&] { ++taps; });
    auto tutorial = add(app().display.newGroup());
    registry().current_page->tutorial = TutorialRecord{tutorial, {}};
    ToggleActivityIndicator(app(), true);
    const Ref<Group> first = registry().activity_indicator;
    ToggleActivityIndicator(app(), true);
    // Asking for the indicator again replaces the first one, and showing it also removes the
    // page's tutorial.
    EXPECT_FALSE(first || tutorial);
    gallery("kit-activity");
    tap({160, 20});
    tap({160, 100});
    // Of the two taps, the one at 20 passes through to the page in the bar area, and the one at
    // 100 is held back by the indicator.
    EXPECT_EQ(taps, 1);

    // This one belongs to the page and covers the bar area too. Switching the indicator off leaves
    // it in place, so the next tap is still blocked, and it goes with the page.
    ToggleActivityIndicator(app(), true, {.toPage = true, .nonGlobal = true, .nonTap = true});
    ToggleActivityIndicator(app(), false);
    EXPECT_FALSE(ActivityIndicatorStatus(app()));
    tap({160, 20});
    EXPECT_EQ(taps, 1);
    open("blank");
    EXPECT_FALSE(findImage("images/sprite_sheets/loading_sprite.png"));
}

TEST_F(Widgets, TheKitsOwnPanelAndIndicatorWork) {
    kit::install(app());
    auto frame = InitModal(app(), 100, 100, {.title = "The kit's panel"});
    const Bounds before = frame->panelBounds();
    // resize sets the height, and the panel grows downwards: from 100 to 150, its lower edge moves
    // by 50. The bounds are kept beforehand for that comparison. A requested width of 100 has
    // already been widened to 250.
    frame->modal_bg->resize(150);
    EXPECT_EQ(before.width(), 250);
    EXPECT_EQ(frame->panelBounds().yMax, before.yMax + 50);
    ToggleActivityIndicator(app(), true);
    wait(500ms);
    gallery("kit-own-panel-and-indicator");
    open("blank");
    EXPECT_FALSE(findImage("images/loading_icon.png"));
}

TEST_F(Widgets, SmallWidgetsStandOnTheirMarks) {
    // The pairs sit on both sides of a limit: 5 earns one star and 6 two, 2000 earns nine and 2001
    // ten.
    for (const auto& [count, stars] : {std::pair{0, 0u}, {5, 1u}, {6, 2u}, {2000, 9u}, {2001, 10u}}) {
        auto row = add(GetUserDecorations(app(), count));
        EXPECT_EQ(row->numChildren(), stars);
        // The remainder merely spreads the rows: 0, 1, 2, 9 and 10 stars give rows 0 to 4, with no
        // overlap.
        row->place(20, 10 + 14.0 * (stars % 6));
    }
    add(GetReloadButton(app(), {}))->place(280, 40);
    add(GetBreak(app(), 160, 85, 280));
    for (const auto& [size, direction, x] :
         {std::tuple{70, ArrowDirection::right, 70}, {120, ArrowDirection::left, 220}}) {
        auto arrow = add(GetArrowGroup(app(), size == 70 ? "Tap here" : "Your coins are shown here", size,
                                       {.direction = direction}));
        arrow->place(x, 135);
        // Equal bounds mean that the words stay inside the group's first child, for the short text
        // and the longer one.
        EXPECT_EQ(arrow->contentBounds(), arrow->child(0)->contentBounds());
    }
    add(GetTextItemRow(
            app(), "A message",
            {.height = 44, .stroke = true, .subtitle = "From Ann", .unread = true, .alert = "New"}))
        ->y = 190;
    add(GetTextItemRow(app(), "First word",
                       {.height = 44, .complete_achievement = true, .hide_button = true}))
        ->y = 240;

    auto panel = add(GetBubbleBG(app(), 100));
    panel->place(Anchor::TopCenter, 160, 350);
    EXPECT_NEAR(panel->contentHeight(), 100, 0.5);
    add(GetBubbleTab(app(), "Settings", 80, false, true))->place(20, 311);

    auto bursts = add(GetStarburst(app()));
    bursts->starburst(240, 300, std::nullopt);
    wait(1100ms);
    gallery("kit-small-widgets");
    wait(600ms);
    // The burst cleans up after itself within the 1700 ms waited in all.
    EXPECT_EQ(bursts->numChildren(), 0u);
}

TEST_F(Widgets, TheOtherLayoutDrawsItsOwnGrounds) {
    launch.settings.game_config.layout_version = 1;
    // The layout version is a launch setting, so the game is started again for it to take effect.
    startOnBlank();
    add(GetBG(app(), true, {.dark = true}));
    auto tab = add(GetBubbleTab(app(), "Help", 100));
    tab->place(30, 70);
    add(GetBubbleBG(app(), 200))->y = 100;
    EXPECT_EQ(tab->width(), 100);
    gallery("kit-other-layout");
}

TEST_F(Widgets, WordsForPagesPlayersAndDifficulties) {
    EXPECT_EQ(GetPageData(app(), "setcategory").title_text, "Pick a Category");
    // Direction matters: leaders to leadertypes slides left, while the other two moves do not.
    for (const auto& [from, to, left] : {std::tuple{"leaders", "leadertypes", true},
                                         {"help", "settings", false},
                                         {"play", "leaders", false}}) {
        registry().previous_page_name = from;
        registry().current_page_name = to;
        EXPECT_EQ(CheckSlideLeft(app()), left) << from;
    }
    // An empty username falls back to first and last name, joined without a space. A username that
    // is not text is passed over too, here in favour of the email, and a null player gives no
    // name.
    EXPECT_EQ(GetDisplayName({{"username", ""}, {"first_name", "Ann"}, {"last_name", "Lee"}}), "AnnLee");
    EXPECT_EQ(GetDisplayName({{"username", Json::array()}, {"email", "a@b.c"}}), "a@b.c");
    EXPECT_EQ(GetDisplayName(Json()), std::nullopt);
    // Zero reads as Average, the same as 3.5, rather than as the hardest level.
    for (const auto& [number, words] :
         {std::pair{0.0, "Average"}, {3.5, "Average"}, {6, "Relatively Easy"}, {10, "Very Easy"}})
        EXPECT_EQ(TranslateDifficulty(number), words);
}

TEST_F(Widgets, PreloadFetchesOnlyWhatIsMissingAndStaysInItsFolder) {
    std::vector<std::string> outcomes;
    // Any resource of lines will do for a manifest.
    const auto preload = [&](const std::vector<std::string>& files,
                             const std::string& manifest = "words2.txt") {
        // Cleared before each run, so outcomes and requests tell about that run alone.
        outcomes.clear();
        network.forgetRequests();
        const bool started = PreloadContent(
            app(), files, app().settings.SERVER_URL, manifest, [&] { outcomes.push_back("done"); },
            [&](const std::string& error) { outcomes.push_back(error); });
        wait(100ms);
        return started;
    };
    using testing::ElementsAre, testing::HasSubstr;
    // The word cat is listed in the manifest and needs no request. The picture is fetched once,
    // and the second round finds it already stored.
    for (const std::size_t fetches : {1, 0}) {
        EXPECT_TRUE(preload({"cat", "pictures/1/picture"}));
        EXPECT_THAT(outcomes, ElementsAre("done"));
        EXPECT_EQ(network.requests().size(), fetches);
    }
    // A file that cannot be fetched still lets the preload start, so the result is true and the
    // failure arrives through the error callback.
    EXPECT_TRUE(preload({"no/such.png", "pictures/2/picture"}));
    EXPECT_THAT(outcomes, ElementsAre(HasSubstr("try again")));
    // Without a readable manifest nothing starts: the result is false, and the error callback is
    // still called.
    EXPECT_FALSE(preload({"cat"}, "absent.txt"));
    EXPECT_THAT(outcomes, ElementsAre(HasSubstr("Code X2")));
    // One path that leaves the folder refuses the whole batch before any request, including the
    // valid picture beside it. The third path goes into a and then climbs two levels, which ends
    // one level above the start.
    for (const char* path : {"../howto", "/tmp/howto", "a/../../howto"}) {
        EXPECT_FALSE(preload({"pictures/3/picture", path}));
        EXPECT_EQ(outcomes.size(), 1u);
        EXPECT_THAT(network.requests(), testing::IsEmpty());
    }
}

} // namespace
} // namespace glyph
