/*
 * Puts the saga layer's functions into the app's table of operations, through which other code
 * reaches them. The table must exist before install runs, and entries not named here keep what
 * they held.
 */
#include "saga/module.hpp"

#include "frame/operations.hpp"
#include "menus/list_row.hpp"
#include "saga/exit_confirm.hpp"
#include "saga/level_banner.hpp"
#include "saga/level_confirm.hpp"
#include "saga/lives.hpp"
#include "saga/progress.hpp"
#include "saga/settings_corner.hpp"
#include "saga/share_picture.hpp"
#include "saga/shrink_items.hpp"
#include "saga/wide_spinner.hpp"

namespace glyph::saga {
namespace {

// Gives buildListRow, which also wants a text style, the three parameters that GetActionItem is
// assigned with.
Ref<Group> listRow(App& app, const std::string& label, const ActionItemOptions& options) {
    return buildListRow(app, label, options,
                        {.text_size = 20, .text_color = cl_titlecolor, .font = app.game_config.title_font});
}

} // namespace

void install(App& app) {
    // Content set before this call is dropped.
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
