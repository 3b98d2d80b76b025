#include "saga/module.hpp"

#include "frame/display_utils.hpp"
#include "frame/operations.hpp"
#include "kit/activity.hpp"
#include "menus/list_row.hpp"
#include "saga/exit_confirm.hpp"
#include "saga/level_banner.hpp"
#include "saga/level_confirm.hpp"
#include "saga/lives.hpp"
#include "saga/progress.hpp"
#include "saga/settings_corner.hpp"
#include "saga/share_picture.hpp"
#include "saga/shrink_items.hpp"

namespace glyph::saga {
namespace {

Ref<Group> listRow(App& app, const std::string& label, const ActionItemOptions& options) {
    return buildListRow(app, label, options,
                        {.text_size = 20, .text_color = cl_titlecolor, .font = app.game_config.title_font});
}

} // namespace

void toggleWideSpinner(App& app, bool show, const IndicatorOptions&) {
    constexpr double barHeight = 45;
    kit::clearForIndicator(app, show, {});
    if (!show) return;
    Registry& registry = app.globalRegistry;
    const auto indicator = app.display.newGroup();
    indicator->insert(app.display.newScreenRect(cl_black.withAlpha(0.55)));
    const auto spinner =
        indicator->insert(app.display.newSprite({"images/loading_spinner.png", 300, 142, 6, 400ms}));
    scaleWidthTo(spinner, gameWidth(app));
    spinner->place(centerX(app), centerY(app) + (registry.current_page_name == "splash" ? 90 : 0));
    spinner->alpha = 0.5;
    spinner->play();
    const auto blocker = indicator->insert(app.display.newScreenRect(cl_black.withAlpha(0)));
    blocker->setHeight(gameHeight(app) - 2 * barHeight);
    blocker->place(Anchor::Center, centerX(app), centerY(app));
    blocker->swallowInput();
    registry.activity_indicator = indicator;
}

void install(App& app) {
    app.GameContent = {};
    Operations& ops = *app.ops;
    ops.ShrinkItems = shrinkItems;
    ops.ToggleActivityIndicator = toggleWideSpinner;
    ops.GetActionItem = listRow;
    ops.GetShareScoreImage = saveSharePicture;
    ops.GameOutcome = endLevel;
    ops.GetGameTarget = nextStarTarget;
    ops.GetStars = starsFor;
    ops.GetLivesGroup = livesBox;
    ops.GetSettingsCorner = settingsCorner;
    ops.ShowLevelConfirmModal = showLevelConfirm;
    ops.ShowExitConfirmModal = showExitConfirm;
}

} // namespace glyph::saga
