/*
 * Builds a small hidden room for the tests, using the game's own top bar and object panel together
 * with a clock, controls and objects made here. SetUp installs the module, collects the outcomes
 * of turns and defines the page "room", whose builder is buildScreen. Each enterRoom() opens that
 * page and so makes a new CurrentGame with new parts, while coins and the counters in the fixture
 * carry on. The builders share their parts through HiddenRoom, and buildRoom has to come before
 * the panel.
 */
#include "dormant/hidden/module.hpp"
#include "dormant/hidden/room_test.hpp"
#include "dormant/hidden/top_bar.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/operations.hpp"
#include "frame/pages.hpp"
#include "frame/text.hpp"
#include "kit/backgrounds.hpp"

namespace glyph::test {
namespace {

// The corner is where the picture's bottom left goes, and the picture is scaled to the width
// given.
struct Findable {
    const char* name;
    const char* file;
    Point corner;
    double width;
};

// Seven entries, two more than the panel has labels for, so some finds have no label. Tests rely
// on these names, widths and the number of entries.
constexpr Findable findables[] = {{"Coin", "images/coin.png", {34, 150}, 24},
                                  {"Face", "images/core/icons/avatars/avatar_3.png", {236, 160}, 44},
                                  {"Heart", "images/heart.png", {196, 270}, 72},
                                  {"Star", "images/star_center.png", {132, 170}, 44},
                                  {"Stranger", "images/core/icons/avatars/avatar_6.png", {30, 350}, 44},
                                  {"Tiles", "images/title_tiles.png", {116, 372}, 90},
                                  {"Trophy", "images/icons/achievements_icon.png", {256, 360}, 36}};

struct CountingControls : RoomControls {
    explicit CountingControls(int& count) : hidings(count) {}
    void hide() override { ++hidings; }
    // Refers to the fixture's counter, so the count survives the controls and adds up over several
    // rooms.
    int& hidings;
};

} // namespace

void RoomTest::SetUp() {
    startAsNewPlayer();
    hidden::install(app());
    // The comma notes the outcome and then returns true.
    app().ops->gameTurnResult = [this](App&, int outcome) { return outcomes.push_back(outcome), true; };
    GamePages::define(app(), GamePages::PageFolder::pages, "room",
                      [this](App&, const PageParams&) { return buildScreen(); });
    // Set before the room is entered, because buildScreen writes the number into the coin text.
    progress().coins = 10;
    enterRoom();
}

void RoomTest::enterRoom() {
    open("room");
    // Reading the sounds also empties the list, so those of entering the room do not count in a
    // test.
    sounds();
}

bool RoomTest::use(const std::string& kind) {
    // Cleared first, so a tap that does not reach the button's handler, as on a disabled one,
    // counts as not bought.
    bought_ = false;
    tap(buttons.at(kind));
    return bought_;
}

Ref<PageGroup> RoomTest::buildScreen() {
    registry().current_game = std::make_shared<CurrentGame>();
    // Refers into the game just made, so it must not be used once current_game is replaced.
    HiddenRoom& parts = registry().current_game->attached<HiddenRoom>();
    parts.room_params = {.time = 0, .timer_text = cl_white};
    progress().time = 0;

    auto page = app().display.newGroup<PageGroup>();
    page->insert(GameUtils::GetBG(app()));
    parts.room = page->insert(buildRoom());
    page->insert(GameUtils::GetHiddenTopBar(app()));
    // The panel takes its names from items_to_find, which buildRoom has filled two steps earlier.
    parts.object_status_panel = page->insert(GameUtils::GetObjectStatusPanel(app()));
    parts.object_status_panel->y = 44;
    parts.game_timer = page->insert(buildClock());
    page->insert(app().display.newImage("images/coin_small.png"))->place(274, 86);
    parts.coin_text = page->insert(leftText(app(), number_format(*progress().coins), 286, 86, 16));
    parts.controls = page->insert(buildControls());
    return page;
}

Ref<Group> RoomTest::buildRoom() {
    auto group = app().display.newGroup();
    // Starts empty, so that finds from an earlier room do not carry over.
    progress().items_to_find = Json::object();
    for (const Findable& item : findables) {
        const Ref<Object> object = group->insert(scaleWidthTo(app().display.newImage(item.file), item.width));
        object->place(Anchor::BottomLeft, item.corner.x, item.corner.y);
        makeTapable(object, [this, object, item] {
            // The object is removed before its find is reported, so by the time a last find ends
            // the room it is already gone.
            killGroup(object);
            GameUtils::FoundObject(app(), item.name);
        });
        room().findable_items.push_back(objects[item.name] = object);
        // 1 stands for an object still to be found; a find turns it into 0.
        progress().items_to_find[item.name] = 1;
    }
    return group;
}

Ref<RoomClock> RoomTest::buildClock() {
    auto clock = app().display.newGroup<RoomClock>();
    clock->timer_text = clock->insert(leftText(app(), "0:00", 12, 86, 16));
    // Ten ticks of 0.1 make a second, and a tick during a freeze is skipped, not made up. The tick
    // reads current_game without a check, so the timer has to be stopped before the game is
    // dropped.
    registry().game_clock = app().timers.every(100ms, [this, clock] {
        if (registry().current_game->freeze_time) return;
        *progress().time += 0.1;
        clock->timer_text->text = prettyTime(*progress().time, TimeFormat::stopwatch);
    });
    return clock;
}

Ref<RoomControls> RoomTest::buildControls() {
    auto controls = app().display.make<CountingControls>(timesControlsHid);
    // Each button adds 78 before it is placed, so the four stand at 44, 122, 200 and 278.
    double x = -34;
    for (const std::string kind : {"freeze", "smokebomb", "wand", "radar"}) {
        auto button = buttons[kind] = controls->insert(app().display.newGroup<PowerupButton>());
        button->insert(app().display.newRoundedRect(0, 0, 72, 36, 8, cl_matchframe_bottom));
        const auto label = button->insert(centerText(app(), capitalize(kind), 0, 0, 11));
        button->active_mask = button->insert(app().display.newRoundedRect(0, 0, 72, 36, 8, {0, 0, 0, 0.8}));
        button->spinner =
            button->insert(scaleWidthTo(app().display.newImage("images/icons/refresh_white.png"), 24));
        button->spinner->isVisible = false;
        button->enable();
        button->place(x += 78, gameHeight(app()) - 26);
        // The answer of DoPowerup goes into bought_, where use() picks it up after the tap.
        buttonize(app(), button,
                  [this, button, kind] { bought_ = GameUtils::DoPowerup(app(), button, kind); });
        // The wand's label serves as the icon that is hidden while the wand is out.
        if (kind == "wand") room().wand_icon = label;
    }
    return controls;
}

} // namespace glyph::test
