#pragma once

#include "dormant/wheel/click_sound.hpp"
#include "dormant/wheel/wedges.hpp"
#include "game/wheel_level.hpp"

#include <array>

namespace glyph::wheel {

/// The wheel as the player flicks it: copies of one picture side by side, and the fan of tiles that
/// shows which wedge is under the pointer.
class WheelStrip : public SpinWheel {
public:
    static constexpr int fanReach = 4;

    WheelStrip(App& app, WheelMode wheelMode) : mode(wheelMode), app_(app) {}

    const WheelMode mode;
    const std::vector<std::string> wheel_values = GameUtils::GetWheelValues(mode);
    /// One full turn of the wheel.
    double bar_width = 0;
    /// How far copies reach to the left of the origin.
    double left_added = 0;
    bool backspin = false;
    ClickSound tick_sound;
    Ref<Image> cover;
    /// From left to right; the one at `fanReach` is under the pointer.
    std::array<Ref<Sprite>, 2 * fanReach + 1> fan;

    void add_bar(bool atRight);
    /// Makes the fan's tiles, in a group whose origin is its top centre.
    Ref<Group> makeFan();
    /// The index of the wedge under the pointer, with the strip where it is or at that position.
    int get_tile(std::optional<double> position = std::nullopt) const;
    void update_sprite_frames();
    /// Moves the strip and its fan.
    void moveTo(double position);
    /// The touch handler. Lifting the finger spins the wheel.
    bool drag(const TouchEvent& event);

protected:
    void onDestroyed() override;

private:
    void coverScreenAt(double position);
    void spin(double dragged);
    void timer();
    void stopClicking();
    void endGlide();

    App& app_;
    std::optional<double> old_x;
    Timer spin_timer;
};

} // namespace glyph::wheel
