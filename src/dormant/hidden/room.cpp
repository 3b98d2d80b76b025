/*
 * Records what the player finds in the current room and brings the room to its end. A find is
 * noted in the game state and on the panel; when no object is left, the clocks stop, the level is
 * marked as finished, and 200 ms later the result is reported and the room taken down. In between,
 * the mark makes further finds and power-ups do nothing.
 */
#include "dormant/hidden/room.hpp"

#include "account/turn.hpp"
#include "frame/display_utils.hpp"
#include "frame/errors.hpp"
#include "frame/format.hpp"
#include "frame/sound.hpp"

namespace glyph {
namespace {

// A flag of 1 or true means still hidden, and markFound() sets it to 0. With a lamp at 0 and a key
// at 1 the search goes on; with no flags at all nothing is left.
bool anythingLeft(const Json& items_to_find) {
    return std::ranges::any_of(elements(items_to_find),
                               [](const Json& flag) { return flag == 1 || flag == true; });
}

// The flag changes for a name that the state lists, but the time is noted only while the name has
// a label on the panel. Since the label goes with the first find, a second one does not overwrite
// the time.
void markFound(App& app, HiddenRoom& room, const std::string& name) {
    GameState& progress = app.appstate.game_state;
    if (!progress.object_find_times.is_object()) progress.object_find_times = Json::object();
    if (progress.items_to_find.contains(name)) progress.items_to_find[name] = 0;

    const auto label = std::ranges::find(room.current_items, name, &ItemLabel::name);
    if (label == room.current_items.end()) return;
    label->found(app);
    room.current_items.erase(label);
    progress.object_find_times[name] = hidden::clockReading(app);
}

void stopClocks(App& app, HiddenRoom& room) {
    // The members are emptied as their timers are cancelled, so when CleanupRoom() comes here
    // after completeRoom() it finds nothing left to stop.
    std::exchange(app.globalRegistry.game_clock, {}).cancel();
    for (const auto& [name, timer] : std::exchange(room.timers, {})) timer.cancel();
}

void completeRoom(App& app, HiddenRoom& room) {
    playSound(app, "sounds/tada.mp3");
    stopClocks(app, room);
    app.globalRegistry.current_game->finished_level = true;
    app.timers.after(200ms, [&app, game = app.globalRegistry.current_game] {
        // The player may have begun another level meanwhile, which is neither solved nor to be torn down.
        const auto isCurrent = [&] { return app.globalRegistry.current_game == game; };
        if (isCurrent()) fxpcall(app, [&app] { user::gameTurnResult(app, TurnOutcome::solved); });
        // Asked again, because reporting the result may itself have replaced the current game.
        if (isCurrent()) GameUtils::CleanupRoom(app);
    });
}

Point artworkScale(const App& app) {
    const HiddenRoom* current = hidden::currentRoom(app);
    return current && current->room ? Point{current->room->xScale, current->room->yScale} : Point{1, 1};
}

} // namespace

HiddenRoom* hidden::currentRoom(const App& app) {
    const auto& game = app.globalRegistry.current_game;
    return game ? game->findAttached<HiddenRoom>() : nullptr;
}

double hidden::clockReading(const App& app) {
    return round(app.appstate.game_state.time.value_or(0), 1);
}

Point hidden::cornerOf(const Object& item) {
    // An object's x and y are in its parent's coordinates, so the parent converts them, and the
    // item must have one.
    return item.parent()->localToContent({item.x, item.y});
}

bool GameUtils::FoundObject(App& app, const std::optional<std::string>& name) {
    HiddenRoom* room = hidden::currentRoom(app);
    if (!name || !room || app.globalRegistry.current_game->finished_level) return false;
    markFound(app, *room, *name);
    if (!anythingLeft(app.appstate.game_state.items_to_find)) {
        completeRoom(app, *room);
        return true;
    }
    playSound(app, "sounds/success.mp3");
    appstate::Save(app);
    return false;
}

void GameUtils::CleanupRoom(App& app) {
    HiddenRoom* current = hidden::currentRoom(app);
    if (!current) return;
    killGroup(std::exchange(current->controls, {}));
    killGroup(std::exchange(current->object_status_panel, {}));
    stopClocks(app, *current);
    killGroup(std::exchange(current->game_timer, {}));
    killGroup(std::exchange(current->room, {}));
    // `current` points into the game, so the game is let go last. Others, such as the callback in
    // completeRoom(), may still hold it, so its scenario is emptied here.
    std::exchange(app.globalRegistry.current_game, nullptr)->scenario = {};
}

double GameUtils::GetRoomScaleX(const App& app) {
    return artworkScale(app).x;
}

double GameUtils::GetRoomScaleY(const App& app) {
    return artworkScale(app).y;
}

} // namespace glyph
