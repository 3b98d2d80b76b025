/*
 * Exercises the small building blocks of the interface: buttons, labels, sounds, bars, sprites,
 * links, overlap checks and device queries. SetUp starts the game and opens a plain page, so that
 * nothing else gets in the way of taps and counts. Callbacks add to fired, while simulated time
 * drives animations and timers, so many checks depend on the exact waits before them. Several
 * tests remove an object while something still works on it, and others compare live object counts
 * to see that nothing stays behind.
 */
#include "frame/buttons.hpp"
#include "frame/device.hpp"
#include "frame/display_utils.hpp"
#include "frame/links.hpp"
#include "frame/log.hpp"
#include "frame/pages.hpp"
#include "frame/progress_bar.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "frame/timed_bar.hpp"
#include "frame/widgets.hpp"
#include "frame/word_wrap.hpp"
#include "support/game_test.hpp"

namespace glyph {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public test::GameTest {
protected:
    void SetUp() override {
        start();
        GamePages::define(app(), GamePages::PageFolder::pages, "blank", [](App& app, const PageParams&) {
            auto page = app.display.newGroup<PageGroup>();
            page->insert(app.display.newScreenRect(cl_matchframe_bottom));
            return page;
        });
        open("blank");
    }

    // Takes buttonize or tapButtonize, which share a signature, so both kinds are tested on the
    // same shape. Rectangles are centred on their position, so the button covers 80 to 120 both
    // ways and a touch at 200 is outside.
    Ref<ButtonObject> newButton(decltype(buttonize) protocol) {
        auto button = app().display.newGroup<ButtonObject>();
        button->main_image = button->insert(app().display.newRect(0, 0, 40, 40));
        button->active_mask = button->insert(app().display.newRect(0, 0, 40, 40));
        button->place(100, 100);
        protocol(app(), button, [this] { ++fired; });
        return button;
    }

    int fired = 0;
};

TEST_F(Widgets, AButtonFiresOnlyWhenTheFingerLiftsInsideIt) {
    auto button = newButton(buttonize);
    swipe({{100, 100}, {200, 100}});
    EXPECT_EQ(button->active_mask->alpha, 0);
    button->disable();
    tap(button);
    EXPECT_EQ(fired, 0);
    EXPECT_THAT(sounds(), IsEmpty());

    button->enable();
    // Leaving the button and coming back before lifting still fires. So does a tap after
    // disable(true), unlike one after plain disable(), which makes two.
    swipe({{100, 100}, {200, 100}, {100, 100}});
    button->disable(true);
    tap(button);
    EXPECT_EQ(fired, 2);

    // The handler destroys its own button and then uses the emptied reference. The error must be
    // caught and counted, not end the game.
    button->tap = [button] {
        killGroup(button);
        button->x = 0;
    };
    tap(button);
    expectedErrors = 1;
    EXPECT_THAT(sounds(), testing::Each("sounds/tap.mp3"));
}

TEST_F(Widgets, ATapButtonFiresAtOnceAndFlashes) {
    auto button = newButton(tapButtonize);
    tap(button);
    // Fires and hides its image at once; the image is back 100 ms later.
    EXPECT_TRUE(fired == 1 && button->main_image->alpha == 0);
    wait(100ms);
    EXPECT_EQ(button->main_image->alpha, 1);
}

TEST_F(Widgets, LabelsShrinkByEstimateAndKeepTheirAnchorPoint) {
    // The width is estimated from the number of characters, at three quarters of the size each:
    // 180 / (20 × 0.75) = 12, and 40 characters give 6.
    auto label = rightText(app(), std::string(20, 'x'), 300, 50, 18, {.maxWidth = 180});
    EXPECT_EQ(label->size, 12);
    // A shorter text does not grow the label back to 18, and its right edge stays at 300.
    changeText(app(), label, "short", {.maxWidth = 180});
    EXPECT_EQ(label->size, 12);
    EXPECT_DOUBLE_EQ(label->contentBounds().xMax, 300);
    changeText(app(), label, std::string(40, 'x'), {.anchor = Anchor::TopLeft, .maxWidth = 180});
    EXPECT_TRUE(label->size == 6 && label->contentBounds().yMin == 50);
    // With no characters and no width there is nothing to divide by, and the size falls back to
    // 13.
    EXPECT_EQ(centerText(app(), "", 0, 0, 0, {.maxWidth = 0})->size, 13);
    // bold has an effect only when a font is named as well.
    EXPECT_EQ(leftText(app(), "b", 0, 0, 9, {.bold = true})->font, systemFont);
    EXPECT_EQ(leftText(app(), "b", 0, 0, 9, {.font = std::string(systemFont), .bold = true})->font,
              systemFontBold);
    EXPECT_EQ(util::wrappedText(app(), "a\nb", 10, {.size = 10})->child(2)->y, 26);
}

TEST_F(Widgets, ANumberCountsToItsTargetAndSurvivesItsLabel) {
    auto label = centerText(app(), "1,000 pts", 0, 0, 10);
    // The starting value is read from the label, so the comma and suffix have to be parsed. Just
    // before the end it shows 1,098, and the last step sets the target itself.
    scrollNumberTo(app(), label, 1120, {.suffix = " pts"});
    wait(393ms);
    EXPECT_EQ(label->text, "1,098 pts");
    wait(8ms);
    EXPECT_EQ(label->text, "1,120 pts");
    scrollNumberTo(app(), label, 0, {.suffix = " pts"});
    // The label goes while its count has barely begun; the count has to stop without touching it.
    killGroup(label);
    wait(500ms);
}

TEST_F(Widgets, SoundsFollowBothSwitchesAndARepeatEndsWithItsScreen) {
    app().appstate.audio_disabled = true;
    EXPECT_FALSE(playSound(app(), "sounds/pop.mp3").channel);
    app().appstate.audio_disabled = false;
    // The account's switch is the string "0", which has to read as off although it is not empty.
    app().user.info.emplace().account["audio_enabled"] = "0";
    playTapSound(app());
    app().user.info.reset();
    EXPECT_THAT(sounds(), IsEmpty());

    playSound(app(), "sounds/tap.mp3", 1, {.onComplete = [this] { ++fired; }});
    // Plays at 0, 400 and 800 ms, which makes the three entries expected. The next would be due at
    // 1200 ms, but the change of screen ends the repeat. The missing file adds an error and no
    // entry.
    playSound(app(), "sounds/pop.mp3", 1, {.repeatEvery = 400ms});
    playSound(app(), "sounds/absent.mp3");
    expectedErrors = 1;
    wait(900ms);
    open("blank");
    EXPECT_THAT(sounds(),
                ElementsAre("sounds/tap.mp3", "sounds/pop.mp3", "sounds/pop.mp3", "sounds/pop.mp3"));
    EXPECT_EQ(fired, 1);

    EXPECT_TRUE(vibrate(app()));
    app().appstate.vibrate_disabled = true;
    EXPECT_FALSE(vibrate(app()));
}

TEST_F(Widgets, AProgressBarStaysWithinItsEnds) {
    auto bar = getProgressBar(app(), 200, 10, 150, 100);
    // 150 of 100 is held to the full width of 200. Later, 50 gives 200 × 50 / 100 = 100 with the
    // left end fixed, and a total of zero gives an empty bar instead of a division by zero.
    EXPECT_EQ(bar->fill->width(), 200);
    bar->change(50, [this] { ++fired; });
    wait(300ms);
    EXPECT_TRUE(fired == 1 && bar->fill->contentBounds().xMin == 0 && bar->fill->width() == 100);
    EXPECT_EQ(getProgressBar(app(), 200, 10, 1, 0)->fill->width(), 0);
}

TEST_F(Widgets, TimedBarsFollowTheClockAndAreDroppedWhenGone) {
    // Removed straight after it is made, so its timer must notice that the bar is gone.
    killGroup(progressBar(app(), 106, 10, 10, 0));
    auto once = progressBar(app(), 106, 10, 10, 4,
                            {.showTime = true, .completionAction = CompletionAction::close_menu});
    auto looping = progressBar(app(), 106, 10, 10, 4, {.loopOnComplete = true});
    auto manual = progressBar(app(), 106, 10, 10, 0, {.noTimer = true});
    const auto menu = registry().contextMenu = app().display.newGroup();
    manual->change(3);
    // The bars start at 4 of 10, so both timed ones are full after 6 s. The first stays at 106 - 6
    // = 100 units, and the looping one starts again, empty. The menu is still there at this moment
    // and closes within the next second.
    wait(6s);
    EXPECT_TRUE(menu && once->eventData->inner_bar->width() == 100 &&
                !looping->eventData->inner_bar->isVisible);
    // One second after being set to 5 it stands at 6 of 10, or 60 units. The manual bar keeps its
    // 3 of 10 throughout, because time does not move it.
    looping->setParams(5);
    wait(1s);
    EXPECT_FALSE(menu);
    EXPECT_DOUBLE_EQ(looping->eventData->inner_bar->width(), 60);
    EXPECT_DOUBLE_EQ(manual->eventData->inner_bar->width(), 30);
}

TEST_F(Widgets, SpritesDancersAndTabsEndByThemselves) {
    // Counted on a blank page, so that after opening another blank one both totals must match
    // again.
    const auto before = std::pair(app().display.liveCount(), app().timers.liveCount());
    auto flame = getSprite(app(), "wheel_flame");
    auto dancer = registry().current_page->insert(app().display.newRect(0, 0, 5, 5));
    dance(app(), dancer, 600ms, {.randomspin = true, .rescale = false, .blink = true});
    tolvaneLogo(app());
    shareTab(app());
    wait(1200ms);
    EXPECT_FALSE(flame);
    EXPECT_TRUE(dancer->xScale == 1 && std::abs(dancer->alpha - 0.4) < 0.01);
    open("blank");
    wait(10s);
    EXPECT_EQ(std::pair(app().display.liveCount(), app().timers.liveCount()), before);
}

TEST_F(Widgets, ALinkOpensOnATapAndScrollsItsContainerOnADrag) {
    auto scroller = app().display.newGroup<util::LinkScroller>();
    // One unit wide but 1000 tall, from 0 to 1000, which gives the container something to scroll.
    scroller->insert(app().display.newRect(0, 500, 1, 1000));
    const auto onRelease = [this](const TouchEvent& event) { return util::aLink(app(), event.target), true; };
    auto link = scroller->insert(util::newLink(app(), {.defaultImage = "images/spot_white.png",
                                                       .over = "images/spot_black.png",
                                                       .onRelease = onRelease,
                                                       .x = 160,
                                                       .y = 300}));
    link->attached<util::Link>().link = "https://example.invalid/";
    touch(Phase::began, {160, 300});
    wait(150ms);
    EXPECT_TRUE(link->over->isVisible);
    // Moving 5 units still counts as a tap and opens the link, whereas the drag of 50 must scroll
    // without opening it again.
    touch(Phase::ended, {160, 305});
    drag({160, 300}, {160, 250});
    wait(2s);
    EXPECT_THAT(opened(), ElementsAre("https://example.invalid/"));
    // Further than the finger went, since the container glides on after release. The last drag
    // pulls it past its top, and it settles back at 0.
    EXPECT_LT(scroller->y, -60);
    drag(link->contentBounds().center(), {160, 560});
    wait(2s);
    EXPECT_EQ(scroller->y, 0);
}

TEST_F(Widgets, OverlapsAndLayers) {
    auto a = app().display.newRect(0, 0, 30, 30);
    auto b = app().display.newRect(30, 0, 30, 30);
    // The squares only share an edge at 15, and that counts as touching. The circle test is
    // tighter: for these sizes its limit lies between 24 and 25 units apart.
    EXPECT_TRUE(hasCollided(a, b));
    b->x = 25;
    EXPECT_FALSE(hasCollidedCircle(a, b));
    b->x = 24;
    EXPECT_TRUE(hasCollidedCircle(a, b));
    EXPECT_EQ(scaleTo(a, 60, 15)->contentBounds(), (Bounds{-30, -7.5, 30, 7.5}));
    registry().layers["top"] = {a};
    killLayerObjects(app(), "top");
    // A layer name that was not registered is accepted without an error. An emptied reference, as
    // a is now, collides with nothing.
    killLayerObjects(app(), "unknown");
    EXPECT_FALSE(a || hasCollided(a, b));
    auto coins = getCoinsImage(app(), 3);
    // Empties the group, while the group itself stays usable through its reference.
    destroyDisplayGroup(coins);
    EXPECT_EQ(coins->numChildren(), 0u);
}

TEST_F(Widgets, TheDeviceIsToldApart) {
    const std::tuple<const char*, bool, bool, bool> cases[] = {
        {"iphone5", false, true, false}, {"ipad", false, false, true}, {"kindle-fire", true, false, true}};
    for (const auto& [device, android, tall, tablet] : cases) {
        // Each round starts the game anew, as the device is chosen at launch.
        launch.platform.device = device;
        start();
        EXPECT_EQ(std::tuple(isAndroid(app()), isTall(app()), isTablet(app()).tablet),
                  std::tuple(android, tall, tablet))
            << device;
        EXPECT_EQ(isRetina(app()), tall) << device;
        EXPECT_DOUBLE_EQ(aspectNormalizer(app()), scale320y(app(), 1));
    }
}

TEST_F(Widgets, SideBySide) {
    Files& files = app().engine.files;
    // getLocalImage below finds this copy by the last part of the URL, without the query.
    files.write(Folder::documents, "coin.png", *files.read(Folder::resource, "images/coin_big.png"));
    show_position_grid(app());
    getOverlayBG(app());
    // The field's name is shown, but its value is left out, as the texts expected below require.
    vdump(app(), {{"level", 3}, {"password", "hidden"}});
    getLocalImage(app(), "http://host/art/coin.png?v=2", FrameStyle::white)->place(60, 100);
    resourceIcon(app(), "coins", 30)->place(130, 100);
    getCoinsImage(app(), 4, true)->place(180, 85);
    notificationDot(app(), 9)->place(40, 150);
    notificationDot(app(), 12)->place(70, 150);
    double x = 80;
    // The fractions sit on and just above 0.25 and 0.75. In floating point 0.29 × 100 comes to
    // slightly less than 29, so cutting off the decimals would show 28%.
    for (const double fraction : {0.25, 0.29, 0.75, 0.76})
        getColoredPercent(app(), fraction)->place(x += 40, 158);
    getProgressBar(app(), 200, 14, 40)->place(40, 210);
    progressBar(app(), 200, 14, 90, 30, {.label = "Next life", .showTime = true})->place(40, 240);
    shareTab(app());
    wait(1100ms);
    tolvaneLogo(app());
    wait(300ms);
    gallery("frame-widgets");
    // A dot shows 9 as a digit but 12 as a plus sign.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"level - 3", "password - ", "9", "+", "29%"}));

    tapImage("images/core/share_tab.png");
    wait(500ms);
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr("You HAVE to try #GlyphTumble")));
}

} // namespace
} // namespace glyph
