/*
 * Builds the corner that shows the player's lives and their countdown. The state is seeded and
 * overdue lives are collected before the texts are filled, so the first figures shown are current.
 * The countdown text is also shared with the screen through its ScreenLives.
 */
#include "game/lives_corner.hpp"

#include "frame/device.hpp"
#include "frame/display_utils.hpp"
#include "frame/text.hpp"
#include "saga/lives.hpp"

namespace glyph::game {
namespace {

Ref<Image> glintingTitle(App& app) {
    auto title = scaleWidthTo(app.display.newImage("images/lives_txt.png"), 100);
    title->place(Anchor::TopLeft, 0, 0);
    Mask& glint = title->setMask("images/lives_txt_mask.png");
    glint.x = -title->width() / 2;
    glint.y = -title->height() / 2 + 30;
    // 2000 degrees in 5 s is a little over five and a half turns.
    app.animations.to(title, {.time = 5s, .maskRotation = 2000});
    return title;
}

Ref<Text> figure(App& app, double x, double y, double size, const std::string& font) {
    auto text = leftText(app, "", x, y, size, {.color = Color::from255(10, 201, 37), .font = font});
    text->rotation = -45;
    return text;
}

void seedLives(App& app) {
    GameState& progress = app.appstate.game_state;
    // Existing progress is kept; a new player gets 4 lives and a recharge time 200 past the
    // current one, saved at once.
    if (progress.lives) return;
    progress.lives = 4;
    progress.recharge_ts = os_time(app) + 200;
    appstate::Save(app);
}

} // namespace

Ref<Group> livesCorner(App& app, const Ref<PageGroup>& screen) {
    seedLives(app);
    saga::collectOverdueLives(app);
    auto corner = app.display.newGroup();
    corner->insert(glintingTitle(app));
    corner->insert(scaleWidthTo(app.display.newImage("images/heart.png"), 50))->place(Anchor::TopLeft, 5, 5);
    const auto count = corner->insert(figure(app, 14, 22, 16, app.game_config.text_font));
    const auto countdown = corner->insert(figure(app, 22, 38, 12, app.game_config.title_font));
    screen->attached<saga::ScreenLives>().lives_countdown = countdown;
    saga::showLives(app, {.count = count, .countdown = countdown, .updateEverySecond = false});
    return corner;
}

} // namespace glyph::game
