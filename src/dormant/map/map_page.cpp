/*
 * Builds the map page: the draggable map, a spot for each level of the present lap up to the
 * current one, the character with the player's friends beside it, and the lives and settings on
 * top. The current level is worked out first, because the spots, the character's place and the
 * map's position all follow from it. A tap on a level's spot grows the spotlight and then opens
 * the level's modal; closing the modal shrinks the spotlight again.
 */
#include "dormant/map/map_page.hpp"

#include "account/lives.hpp"
#include "account/pictures.hpp"
#include "dormant/map/level_path.hpp"
#include "dormant/map/map_view.hpp"
#include "frame/display_utils.hpp"
#include "frame/text.hpp"
#include "kit/backgrounds.hpp"
#include "kit/widgets.hpp"
#include "menus/avatars.hpp"
#include "saga/lives.hpp"
#include "saga/paywall.hpp"
#include "saga/progress.hpp"
#include "saga/screen_tasks.hpp"
#include "saga/settings_corner.hpp"

namespace glyph::map {
namespace {

/// The first level that is not passed, or the last one there is. Every level up to it has a record
/// afterwards.
int reachCurrentLevel(App& app) {
    auto& records = app.appstate.game_state.level_data;
    // With levels 1 to 3 complete this stops at 4 if level 4 has a scenario, and at 3 if it has
    // none.
    int level = 1;
    while (records[level].complete && GameUtils::GetLevelScenario(app, level + 1)) ++level;
    appstate::Save(app);
    return level;
}

void chooseLevel(App& app, const Ref<MapView>& view, int level) {
    // A second tap during the half second before the modal opens is ignored, so one tap opens one
    // modal.
    if (view->opening) return;
    growSpotlight(app, view, spotOf(level));
    // The delay equals the time that growSpotlight takes, so the modal opens when the light is
    // fully grown.
    view->opening =
        app.timers.after(500ms, saga::whileOn(app, app.globalRegistry.current_page, [&app, view, level] {
                             saga::closeCorner(app);
                             GameUtils::ShowLevelConfirmModal(
                                 app, level, {.onclose = [&app, view] { shrinkSpotlight(app, view); }});
                         }));
}

// Stars are coloured from the left: two stars give red, yellow and a faint grey one.
Ref<Group> starPlate(App& app, int stars) {
    constexpr Color earned[] = {cl_red, cl_yellow, cl_green};
    auto plate = app.display.newGroup();
    plate->insert(app.display.newRoundedRect(0, 0, 36, 13, 3, cl_dark_dark_grey));
    for (int i = 0; i < 3; ++i) {
        const auto star = GameUtils::GetTinyStar(app, i < stars ? earned[i] : cl_grey.withAlpha(20.0 / 255));
        plate->insert(scaleWidthTo(star, 11))->place(Anchor::Center, 11 * (i - 1), 0);
    }
    return plate;
}

// A level spot shows its stars and can be tapped. A wall has no stars: until it is passed a tap
// opens the paywall, afterwards it is tinted and takes no taps.
void addSpot(App& app, const Ref<MapView>& view, int level) {
    const LevelRecord record = saga::recordOf(app, level);
    const bool wall = saga::isWall(app, level);
    const auto spot = view->insert(app.display.newGroup());
    spot->place(spotOf(level).x, spotOf(level).y);
    const auto face = spot->insert(
        scaleWidthTo(app.display.newImage(wall ? "images/spot_blue.png" : "images/spot_green.png"), 50));
    spot->insert(centerText(app, std::to_string(level), 0, 0, 11,
                            {.color = cl_white, .font = app.game_config.title_font, .embossed = true}))
        ->place(Anchor::TopCenter, 0, -9);
    app.globalRegistry.shrink_these.push_back(spot);

    if (!wall) {
        spot->insert(starPlate(app, record.stars))->y = face->contentHeight() / 2 + 0.5;
        makeTapable(spot, [&app, view, level] { chooseLevel(app, view, level); });
    } else if (record.complete) {
        face->fill = Color::from255(100, 100, 150);
    } else {
        makeTapable(spot, [&app] { GameUtils::ShowPaywall(app); });
    }
}

// Where the bottom centre of the character's picture goes. Level 1 has its spot at (40, 960), so
// the feet are at (44, 1000), on the map's lower edge.
Point feetAt(int level) {
    return {spotOf(level).x + 4, spotOf(level).y + 40};
}

// The character waits 600 ms, walks for 800, is squashed on landing at 1400 and has its shape back
// at 1600. The modal or paywall follows at 1800, so these times must be changed together.
void walk(App& app, const Ref<PageGroup>& page, const Ref<Image>& character, int level) {
    // The picture was already scaled to its width, so the squash has to be relative to that scale
    // and not to 1.
    const double scale = character->xScale;
    const Task arrive = saga::whileOn(app, page, [&app, level] {
        if (saga::isWall(app, level))
            GameUtils::ShowPaywall(app);
        else
            GameUtils::ShowLevelConfirmModal(app, level);
    });
    const Point to = feetAt(level);
    app.animations.to(character,
                      {.time = 800ms, .delay = 600ms, .x = to.x, .y = to.y, .easing = Easing::outQuad});
    app.animations.to(character,
                      {.time = 100ms, .delay = 1400ms, .xScale = 1.1 * scale, .yScale = 0.95 * scale});
    app.animations.to(character, {.time = 100ms, .delay = 1500ms, .scale = scale});
    app.timers.after(1800ms, arrive);
}

/// They line up beside the character, towards the middle of the map.
void addFriends(App& app, const Ref<MapView>& view, int level) {
    const Json& friends = app.appstate.game_state.friends;
    const PictureMap pictures = user::getFacebookIcons(app, friends);
    const double step = spotOf(level).x < mapSide / 2 ? 38 : -38;
    // The step is added before each icon is placed, so the first stands one and a quarter steps
    // away: for a spot at x 40 the icons go to 87.5, 125.5 and so on.
    double x = spotOf(level).x + step / 4;
    for (const Json& entry : elements(friends)) {
        // Skipped entries do not advance x and leave no gap in the row.
        if (member(entry, "id").is_null()) continue;
        view->insert(
                GameUtils::GetAvatardedFBIcon(app, entry, member(entry, "fb_id"), pictures, {.width = 35}))
            ->place(Anchor::BottomCenter, x += step, feetAt(level).y - 55);
    }
}

void addLives(App& app, const Ref<PageGroup>& page) {
    user::updateLifeInfo(app);
    const auto lives = page->insert(GameUtils::GetLivesGroup(app, page));
    page->attached<saga::ScreenLives>().lives_value = lives;
    lives->rotation = -90;
    app.animations.to(lives, {.time = 1s, .delay = 1s, .rotation = 0, .easing = Easing::inOutBack});
}

void addCorner(App& app, const Ref<PageGroup>& page) {
    const auto corner = page->insert(GameUtils::GetSettingsCorner(app, page)).as<SettingsCorner>();
    app.timers.after(200ms, [&app, corner] {
        if (corner) corner->show(app);
    });
}

} // namespace

Ref<PageGroup> mainpage(App& app, const PageParams& params) {
    auto page = app.display.newGroup<PageGroup>();
    const auto backdrop = page->insert(GameUtils::GetBG(app));
    backdrop->alpha = 0.08;
    const auto view = page->insert(mapView(app));
    // Has to be set before centreOn, which hides the backdrop when the map covers the screen.
    view->backdrop = backdrop;

    const int current = reachCurrentLevel(app);
    // On level 33 the lap begins at 32, so just those two spots are added.
    for (int level = firstOfLap(current); level <= current; ++level) addSpot(app, view, level);
    // Also needed before centreOn, which limits the map's position by topRoom.
    if (spotOf(current) == spots.back()) view->topRoom = headroom;

    // On the first level of a new lap the character starts on its own spot, as the previous
    // level's spot is at the far end of the path.
    const Point from = feetAt(params.new_level ? std::max(current - 1, firstOfLap(current)) : current);
    const Point to = feetAt(current);
    const auto character = view->insert(scaleWidthTo(app.display.newImage("images/character.png"), 80));
    character->place(Anchor::BottomCenter, from.x, from.y);
    if (params.new_level) walk(app, page, character, current);
    addFriends(app, view, current);
    // The 40 takes back what feetAt added, so the view centres on the height of the spots and not
    // of the feet.
    centreOn(app, *view, {(from.x + to.x) / 2, (from.y + to.y) / 2 - 40});

    addLives(app, page);
    addCorner(app, page);
    app.timers.after(1s, saga::whileOn(app, page, [&app] { GameUtils::ShowLevelConfirmModal(app, 1); }));
    return page;
}

} // namespace glyph::map
