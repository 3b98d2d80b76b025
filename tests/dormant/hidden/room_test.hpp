#pragma once

#include "dormant/hidden/powerups.hpp"
#include "dormant/hidden/room.hpp"
#include "support/game_test.hpp"

namespace glyph::test {

/// Stands in for the room screen: seven objects, a clock, the coins and four power-up buttons.
class RoomTest : public GameTest {
protected:
    /// Signs up and opens the room with ten coins.
    void SetUp() override;

    HiddenRoom& room() { return *hidden::currentRoom(app()); }
    /// Taps the power-up's button; answers whether it was bought.
    bool use(const std::string& kind);
    /// Ends the present room and opens a new one.
    void enterRoom();

    std::map<std::string, Ref<Object>> objects;
    std::map<std::string, Ref<PowerupButton>> buttons;
    /// What the turn's end was told, oldest first.
    std::vector<int> outcomes;
    int timesControlsHid = 0;

private:
    Ref<PageGroup> buildScreen();
    Ref<Group> buildRoom();
    Ref<RoomClock> buildClock();
    Ref<RoomControls> buildControls();

    bool bought_ = false;
};

} // namespace glyph::test
