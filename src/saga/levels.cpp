/*
 * Passes each level operation on to app.ops, which holds the definitions of the installed game
 * module, so callers need not know which one is running. Nothing is kept or checked here, so
 * app.ops must be set before the first call.
 */
#include "saga/levels.hpp"

#include "frame/operations.hpp"

namespace glyph::GameUtils {

void GameOutcome(App& app, const OutcomeOptions& options) {
    app.ops->GameOutcome(app, options);
}

std::optional<LevelScenario> GetLevelScenario(App& app, int level) {
    return app.ops->GetLevelScenario(app, level);
}

GameTarget GetGameTarget(App& app) {
    return app.ops->GetGameTarget(app);
}

int GetStars(App& app, double score) {
    return app.ops->GetStars(app, score);
}

// The saga code also comes through here, after the banner and on retry after a quit, so it opens
// whichever modal is installed at that moment.
void ShowLevelConfirmModal(App& app, int level, const LevelConfirmOptions& options) {
    app.ops->ShowLevelConfirmModal(app, level, options);
}

void ShowScenarioInfoModal(App& app, const ExitConfirmOptions& options) {
    app.ops->ShowScenarioInfoModal(app, options);
}

void ShowExitConfirmModal(App& app, const ExitConfirmOptions& options) {
    app.ops->ShowExitConfirmModal(app, options);
}

Ref<Group> GetLivesGroup(App& app, const Ref<PageGroup>& screen) {
    return app.ops->GetLivesGroup(app, screen);
}

Ref<Group> GetSettingsCorner(App& app, const Ref<PageGroup>& screen, bool with_settings) {
    return app.ops->GetSettingsCorner(app, screen, with_settings);
}

} // namespace glyph::GameUtils
