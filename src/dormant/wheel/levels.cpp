/*
 * Holds the table of wheel levels and answers for each its scenario, its record, a target to aim
 * for and its ending. levelScenario turns a table row into a scenario, and drawTarget sets that
 * beside the stored record. endLevel settles the saved state first, with a life charged for a
 * loss, and only then slides the board away and lets the banner lead to the level's modal.
 */
#include "dormant/wheel/levels.hpp"

#include "account/lives.hpp"
#include "frame/display_utils.hpp"
#include "frame/input_shield.hpp"
#include "frame/tables.hpp"
#include "game/wheel_level.hpp"
#include "kit/modal.hpp"
#include "saga/level_banner.hpp"
#include "saga/progress.hpp"

namespace glyph::wheel {
namespace {

struct Level {
    std::string setup;
    std::set<std::string> freebies;
    std::vector<std::string> revealed_chars;
    LevelScenario::PhraseConstraints constraints;
};

// A row's position gives its level number, and records are kept by that number, so a row put in
// the middle shifts those behind it onto other records.
std::vector<Level> levels() {
    const std::set<std::string> vowelsOnly{"consonants", "immortal", "vowel_points"};
    // The revealed_chars freebie belongs with the letters listed in the row; rows with the other
    // set leave that list empty.
    const std::set<std::string> headStart{"immortal", "revealed_chars"};
    return {
        {"standard", vowelsOnly, {}, {.vowels_min = 10}},
        {"standard",
         headStart,
         {"R", "L", "S", "T", "N"},
         {.chars_min = 20,
          .revealed_consonant_proportion_min = 0.5,
          .revealed_consonant_proportion_max = 0.8}},
        {"spins",
         headStart,
         {"R", "L", "S", "T", "N", "E"},
         {.chars_min = 20,
          .revealed_consonant_proportion_min = 0.5,
          .revealed_consonant_proportion_max = 0.7,
          .spins_max = 5}},
        {"timer", vowelsOnly, {}, {.vowels_min = 5, .time_max = 60}},
        {"standard",
         headStart,
         {"E", "R", "L", "S", "T", "N", "E"},
         {.chars_min = 10,
          .revealed_consonant_proportion_min = 0.5,
          .revealed_consonant_proportion_max = 0.7,
          .time_max = 20}},
        {"spins", headStart, {"R", "L", "S", "T", "N", "E"}, {.vowels_min = 5, .spins_max = 5}},
    };
}

void slideAway(App& app, const Ref<Group>& group) {
    if (!group) return;
    // The level is over, so none of its controls may answer on their way out.
    shieldFromInput(group, group->localBounds());
    app.animations.to(group,
                      {.time = 300ms, .x = gameWidth(app) + 10, .onComplete = [group] { killGroup(group); }});
}

/// A result that is settled, though it may not be shown yet, cannot be given up.
bool canQuit(const App& app) {
    return app.globalRegistry.current_game && !game::wheelTurn(app).ended;
}

} // namespace

std::optional<LevelScenario> levelScenario(int level) {
    const std::vector<Level> table = levels();
    if (level < 1 || level > count(table)) return std::nullopt;
    // Level 3 reads table[2], the first spins row. The table is local, so the result holds copies.
    const Level& row = table[level - 1];
    return LevelScenario{.level = level,
                         .star_thresholds = {300, 2000, 5000},
                         .game_setup = {row.setup},
                         .freebies = row.freebies,
                         .revealed_chars = row.revealed_chars,
                         .phrase_constraints = row.constraints};
}

LevelRecord levelRecord(const App& app, int level) {
    const auto& records = app.appstate.app_state.level_data;
    return records.contains(level) ? records.at(level) : LevelRecord();
}

GameTarget drawTarget(App& app) {
    const LevelScenario scenario = saga::currentScenario(app);
    const double best = levelRecord(app, scenario.level.value_or(1)).score.value_or(0);
    const int star = app.random.between(1, 4);
    const bool hasThreshold = star <= std::min(3, count(scenario.star_thresholds));
    // With thresholds of 300, 2000 and 5000 and a best of 2500, a draw of 2 asks for 2500, since
    // 2000 is beaten already. A draw of 4 has no threshold and also asks for 2500, as star 3.
    return {std::min(star, 3), std::max(hasThreshold ? scenario.star_thresholds[star - 1] : 0, best)};
}

void endLevel(App& app, const OutcomeOptions& outcome) {
    // Refused before anything changes, so a quit that comes too late costs no life.
    if (outcome.quit && !canQuit(app)) return;
    // The clock runs on behind the exit confirmation, which then has nothing left to ask.
    if (GameUtils::IsModalOpen(app)) GameUtils::KillModal(app, app.globalRegistry.modal);

    auto& records = app.appstate.app_state.level_data;
    // Indexing alone would create an empty record for a level without one.
    if (records.contains(outcome.level)) records[outcome.level].current_game = {};
    if (!outcome.won) user::dockLife(app);
    appstate::Save(app);
    user::clearCurrentGame(app);

    // Life and game are settled by now, so an outcome without a screen still counts; only the
    // banner and modal are left out.
    const Ref<PageGroup> screen = app.globalRegistry.current_page;
    if (!screen) return;
    LevelConfirmOptions next{.post_play = true, .quit = outcome.quit};
    if (!outcome.quit) next.score = outcome.score;
    slideAway(app, screen->play_group);
    saga::dropLevelBanner(app, screen, outcome.won,
                          [&app, level = outcome.level, next](const saga::LevelBanner& banner) {
                              app.animations.to(banner.dim, {.time = 300ms, .alpha = 0});
                              GameUtils::ShowLevelConfirmModal(app, level, next);
                          });
}

} // namespace glyph::wheel
