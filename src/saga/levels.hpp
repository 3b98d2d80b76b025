#pragma once

#include "account/turn.hpp"
#include "frame/app.hpp"

// The level operations that each game module defines in its own way. Every function here calls the
// definition that was installed last.

namespace glyph {

struct GameTarget {
    /// Absent in a game without stars.
    std::optional<int> stars;
    double points = 0;
};

/// Of the dialogs that interrupt a level: the exit confirmation and the level information.
struct ExitConfirmOptions {
    Task onClose;
    std::optional<double> score;
};

struct LevelConfirmOptions {
    /// The level has just ended. `quit`, `complete` and `score` then tell how.
    bool post_play = false;
    bool quit = false;
    bool complete = true;
    std::optional<double> score;
    /// Before a level only: runs when the player closes the modal.
    Task onclose;
};

namespace GameUtils {

void GameOutcome(App& app, const OutcomeOptions& options = {});
/// The word game has a scenario for every level; the wheel game has six.
std::optional<LevelScenario> GetLevelScenario(App& app, int level);
GameTarget GetGameTarget(App& app);
/// How many of the current scenario's star thresholds the score reaches.
int GetStars(App& app, double score);

void ShowLevelConfirmModal(App& app, int level = 1, const LevelConfirmOptions& options = {});
void ShowScenarioInfoModal(App& app, const ExitConfirmOptions& options = {});
void ShowExitConfirmModal(App& app, const ExitConfirmOptions& options = {});

Ref<Group> GetLivesGroup(App& app, const Ref<PageGroup>& screen);
/// The caller inserts it into the screen. Its fourth button leaves the game unless `with_settings`.
Ref<Group> GetSettingsCorner(App& app, const Ref<PageGroup>& screen, bool with_settings = false);

} // namespace GameUtils
} // namespace glyph
