/*
 * Builds the home screen from back to front: a faint background, tiles, shading, a hidden disc,
 * then the heading and the controls. Before that, `mainpage` asks for the friends' pictures,
 * syncs, and saves the current level. Play starts the level directly, while Rate and Share both go
 * through `burstThen` and share the one disc, so that function has to cope with a run that is
 * still going. The sound switch shows a new state only because its tap changes to this page again.
 */
#include "game/screens/mainpage.hpp"

#include "account/pictures.hpp"
#include "account/sync.hpp"
#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "game/level_entry.hpp"
#include "game/progression.hpp"
#include "game/promotion.hpp"
#include "game/screens/flat_button.hpp"
#include "game/screens/tile_backdrop.hpp"
#include "kit/backgrounds.hpp"
#include "kit/dialogs.hpp"

namespace glyph::game {
namespace {

/// From the top and bottom of the screen to the solid black area.
constexpr double solidInset = 100;
constexpr double stripHeight = 20;

/// The spots' places are given from the centre of the screen.
constexpr Point playAt{0, -50};
constexpr Point rateAt{-60, 50};
constexpr Point shareAt{60, 50};

// The rectangles lie on top of each other, so their darkness adds up: 0.4 at the edge, then 1 -
// 0.6 * 0.3 = 0.82 from 50 inwards, and solid black from 100.
Ref<Group> shading(App& app) {
    auto group = app.display.newGroup();
    for (const auto& [inset, opacity] : {std::pair{0.0, 0.4}, {solidInset / 2, 0.7}, {solidInset, 1.0}})
        group->insert(app.display.newRect(centerX(app), centerY(app), gameWidth(app),
                                          gameHeight(app) - 2 * inset, {0, 0, 0, opacity}));
    return group;
}

/// Hidden at rest, where its mask would still let a dot through.
Ref<Rect> circleBurst(App& app) {
    auto burst = app.display.newScreenRect(cl_transition_color);
    burst->setMask("images/core/masks/circle_mask.png");
    burst->isVisible = false;
    return burst;
}

/// Grows a disc from the spot, acts once it covers the screen, and shrinks it again. A second tap on the
/// same spot before its action has run does nothing, or a double tap would open the store page or the
/// share sheet twice; the other spot answers at once, and takes the disc over.
void burstThen(App& app, const Ref<Rect>& burst, const std::string& spot, Point at, Task action) {
    // The key holds the spot's name, so each spot blocks only itself. A tap on the other one
    // leaves this action pending, and both will run.
    Timer& pending = app.globalRegistry.page_timers["burst_action_" + spot];
    if (pending) return;
    // Drops both animations of an earlier run; its delayed shrink would otherwise close the disc,
    // and `hide` would remove it, in the middle of this run.
    app.animations.cancel(burst);
    burst->isVisible = true;
    // The page inserts the disc before the heading and the spots, so without this it would grow
    // behind them.
    burst->toFront();
    // `at` needs no conversion here, as the mask's offset also counts from the centre of the
    // screen.
    burst->mask->x = at.x;
    burst->mask->y = at.y;
    burst->mask->setScale(0.01);
    const auto hide = [burst] {
        if (burst) burst->isVisible = false;
    };
    // The disc grows until 500 ms, when the action runs, stays open until 1500 ms, and has shrunk
    // by 1900 ms. Changing the first time means changing the timer's delay too, or the action
    // would run before the screen is covered.
    app.animations.to(burst, {.time = 500ms, .maskScale = 1.8, .easing = Easing::inQuad});
    app.animations.to(burst, {.time = 400ms, .delay = 1500ms, .maskScale = 0.01, .onComplete = hide});
    pending = app.timers.after(500ms, std::move(action));
}

// `at` is an offset from the centre of the screen. The defaults suit the two small spots; Play
// overrides them all.
struct SpotLook {
    std::string label;
    Color tint;
    Point at;
    double scale = 0.75;
    Color pressedTint = cl_black;
    Color pressedLabel = cl_light_grey;
};

// Image and label are both centred on the origin, so the rest face and the pressed face of a spot
// coincide exactly.
Ref<Group> spotFace(App& app, const std::string& file, Color tint, const std::string& label,
                    Color labelColor) {
    auto face = app.display.newGroup();
    face->insert(app.display.newImage(file))->fill = tint;
    face->insert(centerText(app, label, 0, 0, 25, {.color = labelColor, .font = app.game_config.title_font}));
    return face;
}

// The button is put together around the origin and only then placed and scaled, so that both faces
// move and shrink as one.
Ref<ButtonObject> spot(App& app, const SpotLook& look, Task onTap) {
    auto button = app.display.newGroup<ButtonObject>();
    button->insert(spotFace(app, "images/spot_white.png", look.tint, look.label, cl_black));
    button->active_mask = button->insert(
        spotFace(app, "images/spot_black.png", look.pressedTint, look.label, look.pressedLabel));
    button->showPressed(false);
    buttonize(app, button, std::move(onTap));
    button->place(centerX(app) + look.at.x, centerY(app) + look.at.y);
    button->setScale(look.scale);
    app.globalRegistry.shrink_these.push_back(button);
    return button;
}

Ref<Group> spots(App& app, const Ref<Rect>& burst) {
    // The tap tasks hold copies of `rate` and `share`, and each tap passes on a fresh copy, so a
    // spot can be used again once its action has run.
    const auto rate = [&app] { openStorePage(app); };
    const auto share = [&app] {
        shareInvitation(app, "You HAVE to play #" + app.gen_config.hashtag + ". It's really fun!!");
    };
    auto group = app.display.newGroup();
    group->insert(spot(app, {"Play", Color::from255(125, 255, 12), playAt, 1, cl_white, cl_white},
                       [&app] { startCurrentLevel(app, playAt); }));
    group->insert(spot(app, {"Rate", Color::from255(255, 77, 12), rateAt},
                       [&app, burst, rate] { burstThen(app, burst, "rate", rateAt, rate); }));
    group->insert(spot(app, {"Share", Color::from255(90, 45, 255), shareAt},
                       [&app, burst, share] { burstThen(app, burst, "share", shareAt, share); }));
    return group;
}

// Both lines are measured from the Play spot, 115 and 70 above its centre, so they follow when
// `playAt` changes.
Ref<Group> heading(App& app) {
    const std::string& font = app.game_config.title_font;
    const double playY = centerY(app) + playAt.y;
    auto group = app.display.newGroup();
    group->insert(centerText(app, app.gen_config.game_name, centerX(app), playY - 115, 30,
                             {.color = cl_white, .font = font}));
    group->insert(centerText(app, "Level " + std::to_string(currentLevel(app)), centerX(app), playY - 70, 20,
                             {.color = cl_grey, .font = font}));
    return group;
}

// `x` is the centre of the button, not its left edge: Reset, at 40 with a width of 80, covers 0 to
// 80.
struct StripLook {
    std::string label;
    double x, width;
    Color fill, pressed, labelColor;
};

/// A flat button on the bottom edge of the solid area.
Ref<ButtonObject> stripButton(App& app, const StripLook& look, Task onTap) {
    const auto label =
        centerText(app, look.label, 0, 0, 10, {.color = look.labelColor, .font = app.game_config.text_font});
    auto button =
        flatButton(app, {look.width, stripHeight, look.fill, look.pressed}, label, std::move(onTap));
    // Half the strip's height above the lower end of the solid area: on a screen 480 high the
    // centre is at 370, and the button covers 360 to 380.
    button->place(look.x, gameHeight(app) - solidInset - stripHeight / 2);
    return button;
}

Ref<ButtonObject> resetButton(App& app) {
    // The tap only opens the question; progress is wiped from the modal's own action.
    return stripButton(app, {"Reset Game", 40, 80, {0.2, 0.2, 0.2}, {0.3, 0.3, 0.3}, cl_light_grey}, [&app] {
        GameUtils::ShowConfirmationModal(app, "Reset Game?", "All progress will be wiped!", "Reset",
                                         [&app] { user::resetGame(app); });
    });
}

// The flag is flipped first, as the test, the save and the rebuilt switch all read it. Sound is
// stopped only on the way to disabled.
void toggleSound(App& app) {
    app.appstate.audio_disabled = !app.appstate.audio_disabled;
    if (app.appstate.audio_disabled) stopAllSound(app);
    appstate::Save(app);
    GamePages::ChangePage(app, "mainpage");
}

// Label and colours are fixed from the flag when the button is built, so a change of the flag
// elsewhere would not show until the page is built again.
Ref<ButtonObject> soundSwitch(App& app) {
    const bool off = app.appstate.audio_disabled;
    const Color fill = off ? cl_badbuttonbg : cl_dark_green;
    return stripButton(app,
                       {off ? "Audio - Disabled" : "Audio - Enabled", centerX(app), 150, fill,
                        fill.times(1.2), off ? cl_badbuttontext : cl_goodbuttontext},
                       [&app] { toggleSound(app); });
}

Ref<Image> rateUsCorner(App& app) {
    auto corner = app.display.newImageRect("images/rate_us.png", 90, 90);
    // With its bottom right corner at the origin, the picture starts wholly outside the top left
    // of the screen. Moving to 80, 80 brings in all but 10 units of its 90.
    corner->place(Anchor::BottomRight, 0, 0);
    corner->alpha = 0;
    makeTapable(corner, [&app] { openStorePage(app); });
    // Runs when the entry ends, 1.3 s after the start. The corner then waits 10 s, slides back out
    // in half a second, and is removed at 11.8 s. The check covers a corner that is already gone.
    const auto withdraw = [&app, corner] {
        if (!corner) return;
        app.animations.to(corner, {.time = 500ms, .delay = 10s, .x = 0, .y = 0, .onComplete = [corner] {
                                       killGroup(corner);
                                   }});
    };
    app.animations.to(corner, {.time = 1s,
                               .delay = 300ms,
                               .x = 80,
                               .y = 80,
                               .alpha = 1,
                               .easing = Easing::outBack,
                               .onComplete = withdraw});
    return corner;
}

} // namespace

Ref<PageGroup> mainpage(App& app, const PageParams&) {
    GameState& progress = app.appstate.game_state;
    user::getFacebookIcons(app, progress.friends);
    user::silentSync(app);
    progress.current_level = currentLevel(app);
    appstate::Save(app);

    auto page = app.display.newGroup<PageGroup>();
    page->insert(GameUtils::GetBG(app))->alpha = 0.08;
    page->insert(tileBackdrop(app, 50));
    page->insert(shading(app));
    // Must exist before the spots, whose tap tasks hold on to it.
    const Ref<Rect> burst = page->insert(circleBurst(app));
    page->insert(heading(app));
    page->insert(spots(app, burst));
    page->insert(resetButton(app));
    page->insert(soundSwitch(app));
    // From level 5 on, draws of 5 to 10 show the corner, six of the ten values. On lower levels no
    // number is drawn.
    if (currentLevel(app) > 4 && app.random.between(1, 10) > 4) page->insert(rateUsCorner(app));
    return page;
}

} // namespace glyph::game
