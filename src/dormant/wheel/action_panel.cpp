/*
 * Builds the panel from which the player chooses the next move in a wheel turn. Its buttons share
 * one way of working: a press removes the panel and then opens the wheel or a keyboard. Which
 * buttons there are, and whether spinning is blocked, is settled once, when the panel is built.
 */
#include "dormant/wheel/action_panel.hpp"

#include "dormant/wheel/keyboard.hpp"
#include "dormant/wheel/phrases.hpp"
#include "dormant/wheel/wheel_panel.hpp"
#include "frame/display_utils.hpp"
#include "frame/log.hpp"
#include "frame/tables.hpp"
#include "saga/picture_button.hpp"
#include "saga/progress.hpp"

namespace glyph::GameUtils {
namespace {

// Needs winnings that cover the price, at least one vowel not yet revealed, and no "consonants"
// freebie. Missing winnings count as 0.
bool offersVowel(const App& app) {
    const auto isRevealed = [&app](const std::string& vowel) {
        return in_table(vowel, game::wheelTurn(app).letters_revealed);
    };
    return app.appstate.game_state.winnings.value_or(0) >= app.game_config.vowel_price &&
           !std::ranges::all_of(GetLetters(true), isRevealed) && !HasFreebie(app, "consonants");
}

// Lays a block picture beside the disabled button at the same height, so the spin button must
// already be in place.
void blockSpin(App& app, const Ref<ActionPanel>& panel) {
    panel->spin_btn->disable();
    const auto block =
        saga::pictureButton(app, "images/buttons/block", [&app] { ShowExitConfirmModal(app); });
    panel->insert(scaleWidthTo(block, 40))->place(122, panel->spin_btn->y);
}

} // namespace

Ref<ActionPanel> GetActionPanel(App& app) {
    const Ref<PhrasePanel>& board = game::wheelTurn(app).phrase_board;
    // A board of four rows or more gets smaller buttons set closer together.
    const bool tight = board && board->row_count >= 4;
    auto panel = app.display.newGroup<ActionPanel>();
    const auto addButton = [&](const std::string& name, void (*open)(App&)) {
        const auto leave = game::duringLevel(app, [&app, panel, open] {
            killGroup(panel);
            open(app);
        });
        const auto button = saga::pictureButton(app, "images/buttons/" + name, leave, "_up");
        // The children present so far give the row: y is 22, 85 and 148, or 22, 74 and 126 when
        // tight.
        button->y = 22 + static_cast<double>(panel->numChildren()) * (tight ? 52 : 63);
        return panel->insert(scaleWidthTo(button, tight ? 170 : 200));
    };
    panel->spin_btn = addButton("spin", wheel::openWheel);
    addButton("solve", wheel::openSolveKeyboard);
    if (offersVowel(app)) addButton("vowel", wheel::openVowelKeyboard);
    // An unknown number of spins counts as one and does not block. The block goes in last, as an
    // extra child would push later buttons down a row.
    if (game::gamedata(app).spins.value_or(1) <= 0) blockSpin(app, panel);
    return panel;
}

void addActionPanel(App& app, Millis fadeTime, Millis delay) {
    dump(app, "adding an action panel");
    const auto panel = GetActionPanel(app);
    // Set before the panel is shown, so that it does not flash up ahead of the fade.
    panel->alpha = 0;
    game::showActionPanel(app, panel);
    app.animations.to(panel, {.time = fadeTime, .delay = delay, .alpha = 1});
}

} // namespace glyph::GameUtils
