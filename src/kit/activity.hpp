#pragma once

#include "frame/app.hpp"

namespace glyph {

struct IndicatorOptions {
    /// It goes into the current screen's group, and so ends with that screen.
    bool toPage = false;
    /// It is not recorded, so a later hide leaves it.
    bool nonGlobal = false;
    /// The screen's top and bottom bars are blocked too.
    bool nonTap = false;
    Ref<Group> toGroup;
    /// What is being waited for, for an indicator that has a text.
    std::string content;
};

/// An indicator that has a text attaches this to its group.
struct IndicatorMessage {
    Ref<Text> text;
};

namespace GameUtils {

/// Shows the busy overlay in place of the recorded one, or removes that. Either ends the page tutorial.
bool ToggleActivityIndicator(App& app, bool show = false, const IndicatorOptions& options = {});
bool ActivityIndicatorStatus(const App& app);
void KillTutorial(App& app);

/// Shrinks the objects of `shrink_these` out of sight, or brings them back.
void ShrinkItems(App& app, bool restore = false);

} // namespace GameUtils

namespace kit {

/// The kit's own ToggleActivityIndicator: a dancing icon.
void toggleDancingIndicator(App& app, bool show, const IndicatorOptions& options);
/// Every definition begins with this: it ends the page tutorial, and the recorded indicator unless the
/// one to be shown is not recorded.
void clearForIndicator(App& app, bool show, const IndicatorOptions& options);

} // namespace kit
} // namespace glyph
