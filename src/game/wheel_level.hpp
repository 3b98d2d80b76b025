#pragma once

#include "frame/operations.hpp"
#include "game/wheel_turn.hpp"

// The wheel level that is being played, for the player layer's actions and the wheel game's panels.

namespace glyph {

/// What the player layer asks of the wheel game, which alone defines them: `app.attached<WheelOperations>()`.
struct WheelOperations {
    Slot<Ref<ActionPanel>()> GetActionPanel{"GetActionPanel"};
    Slot<void()> addActionPanel{"addActionPanel"};
    Slot<void()> killKeyboard{"killKeyboard"};
    Slot<bool()> killWheel{"killWheel"};
};

namespace game {

/// Both throw when no game is being played.
WheelTurn& wheelTurn(const App& app);
GameData& gamedata(const App& app);
/// In reading order.
std::vector<Ref<PhraseTile>>& phraseTiles(App& app);
/// The countdown of a level that has a time limit.
Timer levelClock(const App& app);

/// The task, for a timer or an animation: it does nothing once the present screen or game has ended.
Task duringLevel(App& app, Task task);
void afterInLevel(App& app, Millis delay, Task task);

/// Where the panels of a turn are measured from.
double statusBottom(const App& app);
/// Moves the object into the current screen's `play_group`, where there is one.
void addToPlayGroup(App& app, const Ref<Object>& object);
/// Places and records the panel, in place of any that is still shown.
void showActionPanel(App& app, const Ref<ActionPanel>& panel);

} // namespace game
} // namespace glyph
