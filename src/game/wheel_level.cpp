/*
 * Gives access to the state of the level being played, which hangs on the current game and on the
 * page variables, and ties delayed work to that level. `duringLevel` notes the present visit and
 * game through weak pointers and checks both again when the task is due. The panel helpers place
 * objects relative to the status panel.
 */
#include "game/wheel_level.hpp"

#include "frame/display_utils.hpp"

namespace glyph::game {
namespace {

/// Among the page variables, so it ends the moment the screen changes, and exists while one is built.
struct Visit {
    std::shared_ptr<bool> token = std::make_shared<bool>();
};

CurrentGame& currentGame(const App& app) {
    if (!app.globalRegistry.current_game) throw Error("no game is being played");
    return *app.globalRegistry.current_game;
}

} // namespace

WheelTurn& wheelTurn(const App& app) {
    return currentGame(app).attached<WheelTurn>();
}

GameData& gamedata(const App& app) {
    return currentGame(app).attached<GameData>();
}

std::vector<Ref<PhraseTile>>& phraseTiles(App& app) {
    return app.globalRegistry.registeredPageVariables.attached<PhraseBoard>().letters;
}

Timer levelClock(const App& app) {
    const auto& timers = app.globalRegistry.page_timers;
    const auto found = timers.find("gameCountdown");
    // A level without a countdown yields an empty `Timer`, and `startNextRound` calls `resume` on
    // the result without checking.
    return found == timers.end() ? Timer() : found->second;
}

Task duringLevel(App& app, Task task) {
    Registry& registry = app.globalRegistry;
    // Weak pointers keep a waiting task from prolonging the life of the page or the game.
    return [&registry, visit = std::weak_ptr(registry.registeredPageVariables.attached<Visit>().token),
            level = std::weak_ptr(registry.current_game), task = std::move(task)] {
        const auto game = level.lock();
        // The comparison matters when something else still holds the old game: it can be locked,
        // but it is no longer the current one.
        if (task && !visit.expired() && game && game == registry.current_game) task();
    };
}

void afterInLevel(App& app, Millis delay, Task task) {
    app.timers.after(delay, duringLevel(app, std::move(task)));
}

double statusBottom(const App& app) {
    return wheelTurn(app).status_panel->boundsInParent().yMax;
}

void addToPlayGroup(App& app, const Ref<Object>& object) {
    const Ref<PageGroup>& screen = app.globalRegistry.current_page;
    if (screen && screen->play_group) screen->play_group->insert(object);
}

void showActionPanel(App& app, const Ref<ActionPanel>& panel) {
    // The new panel is recorded before the old one is removed, so the turn does not point to a
    // removed panel.
    killGroup(std::exchange(wheelTurn(app).action_panel, panel));
    // The panel's origin is its top centre, so a status panel ending at 80 puts its top edge at
    // 105.
    panel->place(centerX(app), statusBottom(app) + 25);
    addToPlayGroup(app, panel);
}

} // namespace glyph::game
