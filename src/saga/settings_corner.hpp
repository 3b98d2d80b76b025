#pragma once

#include "frame/buttons.hpp"

// The panel of switches that slides out of a screen's bottom-right corner.

namespace glyph {

class SettingsPanel : public Group {
public:
    /// True while it is open; it changes only when a slide ends.
    bool active = false;
    /// Its `tap` slides the panel the other way.
    Ref<ButtonObject> toggle_button;
};

/// Attached to a screen that has a corner.
struct ScreenCorner {
    Ref<SettingsPanel> settings_panel;
};

/// Built just outside the screen.
class SettingsCorner : public Group {
public:
    /// Slides the toggle into view.
    void show(App& app);
};

namespace saga {

/// The saga layer's GetSettingsCorner.
Ref<Group> settingsCorner(App& app, const Ref<PageGroup>& screen, bool with_settings);

/// Both act on the current screen's corner, if it has one.
void toggleCorner(App& app);
void closeCorner(App& app);

/// The buttons of any corner. `picture` is as for pictureButton; a switch shows its pressed face while off.
Ref<ButtonObject> soundSwitch(App& app, const std::string& picture);
Ref<ButtonObject> musicSwitch(App& app, const std::string& picture);
/// Sounds once more on the next frame, and then acts.
Ref<ButtonObject> cornerButton(App& app, const std::string& picture, Task action = {});

} // namespace saga
} // namespace glyph
