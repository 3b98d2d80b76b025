#include "kit/module.hpp"

#include "frame/operations.hpp"
#include "kit/activity.hpp"
#include "kit/backgrounds.hpp"
#include "kit/buttons.hpp"
#include "kit/modal.hpp"
#include "kit/page_table.hpp"

namespace glyph::kit {

void install(App& app) {
    Operations& ops = *app.ops;
    // The frame closes modals only when the screen changes.
    ops.KillModal = GameUtils::KillAllModals;
    ops.HideActivityIndicator = [](App& app) { GameUtils::ToggleActivityIndicator(app, false); };
    ops.GetScreenAprons = GameUtils::GetScreenAprons;
    ops.CheckSlideLeft = GameUtils::CheckSlideLeft;
    ops.CleanTempVariables = GameUtils::CleanTempVariables;

    ops.GetButton = imageButton;
    ops.GetModalBg = imagePanel;
    ops.ToggleActivityIndicator = toggleDancingIndicator;

    // A stashed form ends with its screen.
    app.globalRegistry.registeredPageItems.push_back([](Registry& registry) { registry.subForm.reset(); });
}

} // namespace glyph::kit
