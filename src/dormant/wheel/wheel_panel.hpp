#pragma once

#include "dormant/wheel/strip.hpp"

namespace glyph {
namespace wheel {

/// The wheel with its power-up buttons. It spans the screen from its top-left corner.
class SpinPanel : public WheelPanel {
public:
    Ref<Group> powerups;
    /// "standard" has none.
    std::map<WheelMode, Ref<ButtonObject>> powerupButtons;
    Ref<Rect> board_bg;
    /// Absent until the first strip is built.
    std::optional<WheelMode> wheel_mode;
    Ref<Group> tab_sprites, tab_sprite_shell;
    /// The close control, until the strip is first touched.
    Ref<Group> ex;
};

/// Both are empty while no wheel is shown.
Ref<SpinPanel> currentPanel(const App& app);
Ref<WheelStrip> currentStrip(const App& app);

/// Builds the panel, records it and slides it up under the status panel.
void openWheel(App& app);
/// Starts the physics world, which never sleeps and has no gravity.
void startPhysics(App& app);

enum class CoverKind { over = 1, away = 2, both = 3 };

} // namespace wheel

namespace GameUtils {

Ref<wheel::SpinPanel> GetWheel(App& app, bool immortal);
/// Builds a strip of that mode, and gives its fan to the panel.
Ref<wheel::WheelStrip> GetSpinWheel(App& app, WheelMode mode, const Ref<wheel::SpinPanel>& panel);
/// Switches to the mode, or back to the level's own when it is on already. False while the wheel spins.
bool ChangeWheel(App& app, WheelMode mode, const Ref<wheel::SpinPanel>& panel);
/// `whileCovered` runs when the cover has arrived over the wheel.
void WheelCover(App& app, wheel::CoverKind kind, Task whileCovered = {});
/// Slides the wheel out and removes it; false when none is shown.
bool killWheel(App& app);

} // namespace GameUtils
} // namespace glyph
