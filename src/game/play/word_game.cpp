#include "game/play/word_game.hpp"

#include "frame/pages.hpp"
#include "game/progression.hpp"
#include "kit/activity.hpp"

namespace glyph::game {

WordGame& wordGame(App& app) {
    if (!app.globalRegistry.current_game) throw Error("no level is being played");
    return app.globalRegistry.current_game->attached<WordGame>();
}

bool isInPlay(App& app, const Ref<LetterBoard>& board) {
    const Registry& registry = app.globalRegistry;
    if (!board || !registry.current_game || registry.current_game->finished_level) return false;
    const WordGame& game = wordGame(app);
    return game.board == board && game.page == registry.current_page;
}

void blockScreen(App& app) {
    GameUtils::ToggleActivityIndicator(app, true, {.toPage = true, .nonGlobal = true, .nonTap = true});
}

void openCurrentLevel(App& app, Point circle) {
    GamePages::ChangePage(app, "play",
                          {.transition = Transition::circle,
                           .circle_x = circle.x,
                           .circle_y = circle.y,
                           .level = currentLevel(app)});
}

void startCurrentLevel(App& app, Point circle) {
    blockScreen(app);
    app.globalRegistry.page_timers["start_level"] =
        app.timers.after(100ms, [&app, circle] { openCurrentLevel(app, circle); });
}

} // namespace glyph::game
