#pragma once

#include "frame/app.hpp"

// A room of the hidden-object game: the player searches a picture for named objects against a clock.
// The room's screen builds these parts, runs the clock, and calls the operations of this folder.

namespace glyph {

/// An object's name on the status panel.
struct ItemLabel {
    std::string name;
    Ref<Text> text;

    /// Fades the label out and destroys it.
    void found(App& app) const;
};

struct RoomParams {
    /// The clock's starting reading.
    double time = 0;
    Color timer_text;
};

class RoomClock : public Group {
public:
    Ref<Text> timer_text;
};

/// Holds the power-up buttons.
class RoomControls : public Group {
public:
    virtual void hide() = 0;
};

/// Attached to the current game.
struct HiddenRoom {
    /// In panel order.
    std::vector<ItemLabel> current_items;
    RoomParams room_params;
    /// Cancelled when the room is complete.
    std::map<std::string, Timer> timers;
    /// The objects still hidden, each placed by its bottom left corner.
    std::vector<Ref<Object>> findable_items;
    Ref<Object> wand_icon;
    Ref<Text> coin_text;
    Ref<RoomControls> controls;
    Ref<Group> object_status_panel;
    Ref<RoomClock> game_timer;
    Ref<Group> room;
};

namespace hidden {

/// Null when the current game is no room, or there is none. Not to be kept beyond the present event.
HiddenRoom* currentRoom(const App& app);
/// To the nearest tenth.
double clockReading(const App& app);
/// Where the bottom left corner of a findable object is on the screen.
Point cornerOf(const Object& item);

} // namespace hidden

namespace GameUtils {

/// Lists the first five objects that are still to find, and refills `current_items` with them.
Ref<Group> GetObjectStatusPanel(App& app);
/// True when this find has completed the room, which is then reported as solved and cleaned up.
/// A find in a room that is complete or gone does nothing.
bool FoundObject(App& app, const std::optional<std::string>& name);
/// Destroys the room's parts, stops its clock and drops the current game.
void CleanupRoom(App& app);

/// The scale at which the room's artwork is drawn; 1 without a room.
double GetRoomScaleX(const App& app);
double GetRoomScaleY(const App& app);

} // namespace GameUtils
} // namespace glyph
