/*
 * Holds the letter tables and the checks that the wheel game makes between spins. Free letters go
 * into the current turn's list, the board is searched for hidden consonants, and a power-up is
 * armed if the wheel is at rest and the coins suffice. Scenario freebies can switch a rule off or
 * make it cost nothing.
 */
#include "game/wheel_rules.hpp"

#include "account/coins.hpp"
#include "frame/display_utils.hpp"
#include "frame/tables.hpp"
#include "game/wheel_level.hpp"
#include "saga/progress.hpp"

namespace glyph::GameUtils {

void flashNeedCoins(App& app, const Ref<Group>& parent) {
    const auto picture = app.display.newImage("images/need_coins.png");
    picture->fill = cl_chrome;
    picture->place(centerX(app), centerY(app) - 60);
    if (parent) parent->insert(picture);
    // The picture fades out for a second and is removed only when the fade is complete.
    app.animations.to(picture, {.time = 1s, .alpha = 0, .onComplete = [picture] { killGroup(picture); }});
}

// No list is derived from another, so a change to one has to be repeated by hand in the others.
// The bands split the 5 vowels into 3 and 2, and the 21 consonants into 7, 8 and 6. "QU" is a
// single entry and matches only a tile whose letter is "QU".
LetterSets GetLetters() {
    return {.ordered = {"E", "T", "A", "O", "I", "N", "S", "H", "R", "D", "L", "C",  "U",
                        "M", "W", "F", "G", "Y", "P", "B", "V", "K", "J", "X", "QU", "Z"},
            .vowels = {"E", "A", "O", "I", "U"},
            .consonants = {"T", "N", "S", "H", "R", "D", "L", "C", "M",  "W", "F",
                           "G", "Y", "P", "B", "V", "K", "J", "X", "QU", "Z"},
            .v1 = {"E", "A", "O"},
            .v2 = {"I", "U"},
            .c1 = {"T", "N", "S", "H", "R", "D", "L"},
            .c2 = {"C", "M", "W", "F", "G", "Y", "P", "B"},
            .c3 = {"V", "K", "J", "X", "QU", "Z"}};
}

void ScenarioLettersRevealed(App& app) {
    const auto& game = app.globalRegistry.current_game;
    if (!game) return;
    // Appends without looking for duplicates, so a consonant that is also in `revealed_chars` is
    // listed twice if both freebies apply.
    const auto reveal =
        [&revealed = game->attached<WheelTurn>().letters_revealed](const LetterSets::Letters& letters) {
            revealed.insert(revealed.end(), letters.begin(), letters.end());
        };
    if (HasFreebie(app, "consonants")) reveal(GetLetters().consonants);
    if (HasFreebie(app, "revealed_chars")) reveal(game->scenario.revealed_chars);
}

std::optional<StatusMessage> GetConsonantsMessage(App& app) {
    if (HasFreebie(app, "vowel_points")) return std::nullopt;
    const LetterSets::Letters vowels = GetLetters().vowels;
    // One hidden tile that is not a vowel is enough to return: with "A" and "T" hidden there is no
    // message, with "A" and "E" there is. Empty entries are skipped.
    for (const auto& tile : game::phraseTiles(app))
        if (tile && tile->hidden && !in_table(tile->letter, vowels)) return std::nullopt;

    if (const auto& game = app.globalRegistry.current_game) {
        const Ref<ActionPanel>& panel = game->attached<WheelTurn>().action_panel;
        if (panel && panel->spin_btn) panel->spin_btn->disable();
    }
    return StatusMessage{"There are no consonants remaining!", cl_orange};
}

bool DoPowerup(App& app, PowerupKind kind) {
    const auto& game = app.globalRegistry.current_game;
    if (!game) return false;
    WheelTurn& turn = game->attached<WheelTurn>();
    // With no wheel on screen nothing can be spinning, so the power-up may go ahead.
    if (turn.wheel() && turn.wheel()->active) return false;

    const int price = HasFreebie(app, "immortal") ? 0 : app.game_config.powerup_price;
    // A balance equal to the price is enough. No coins are taken here.
    if (user::coinBalance(app) < price) {
        const Ref<PageGroup>& screen = app.globalRegistry.current_page;
        flashNeedCoins(app, screen ? screen->play_group : nullptr);
        return false;
    }
    // Set only after the checks have passed, so a refusal leaves an earlier choice as it was.
    turn.doing_powerup = true;
    turn.powerup_type = kind;
    return true;
}

} // namespace glyph::GameUtils
