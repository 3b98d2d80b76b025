/*
 * Carries a spin from its release to its consequences. commitSpin runs at the release and saves
 * the outcome and the costs; landOn runs when the strip has stopped and shows the result, starts a
 * bust or opens the consonant keyboard. HandleExistingSpinResult picks up a stored outcome on a
 * rebuilt screen, so leaving in the middle of a spin does not undo it.
 */
#include "dormant/wheel/spin_result.hpp"

#include "dormant/wheel/guesses.hpp"
#include "dormant/wheel/keyboard.hpp"
#include "dormant/wheel/style.hpp"
#include "dormant/wheel/wheel_panel.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/sound.hpp"
#include "saga/progress.hpp"

namespace glyph {
namespace wheel {
namespace {

void countSpin(App& app) {
    GameData& data = game::gamedata(app);
    data.move_made = true;
    if (!GameUtils::HasGameSetup(app, "spins")) return;
    // A missing count is taken as 0, and the result stays at 0 rather than going negative.
    data.spins = std::max(data.spins.value_or(0) - 1, 0);
    if (const auto& label = game::wheelTurn(app).spins_indicator)
        changeText(app, label, "Spins: " + number_format(*data.spins));
}

/// An immortal player may arm a power-up without the coins for it, and pays what there is.
int takeCoins(App& app, int price) {
    if (!app.user.info) return 0;
    // Missing or negative coins count as 0. With a price of 500 and 300 coins, 300 are paid and 0
    // remain.
    const int coins = std::max(app.user.info->coins().value_or(0), 0);
    const int paid = std::min(price, coins);
    app.user.info->account["coins"] = coins - paid;
    scrollNumberTo(app, game::wheelTurn(app).status_panel->coins_value, coins - paid,
                   {.anchor = Anchor::CenterLeft});
    return paid;
}

void payForPowerup(App& app, WheelMode mode) {
    game::wheelTurn(app)
        .wheel_group->insert(getSprite(app, "wheel_flame"))
        ->place(Anchor::TopCenter, centerX(app), 115);
    playSound(app, "sounds/fx/Spindrel_PowerUp.wav", 0.4);
    GameState& progress = app.appstate.game_state;
    // Adds what was really paid, which may be less than the price. Immortal players are then left
    // out of the purchase counts below.
    progress.coins_spent = progress.coins_spent.value_or(0) + takeCoins(app, app.game_config.powerup_price);
    if (GameUtils::HasFreebie(app, "immortal")) return;
    if (!progress.powerups_purchased.is_object()) progress.powerups_purchased = Json::object();
    Json& bought = progress.powerups_purchased[nameOf(mode)];
    bought = asInt(bought).value_or(0) + 1;
}

/// Starts the bust of a losing wedge; absent for any other.
std::optional<StatusMessage> bustFor(App& app, const std::string& value) {
    const bool bankrupt = value == "bankrupt";
    if (!bankrupt && value != "turn_loss") return std::nullopt;
    playSound(app, bankrupt ? "sounds/fx/Spindrel_Bankrupt.wav" : "sounds/fx/Spindrel_LoseTurn.wav", 0.4);
    bustSoon(app);
    return bankrupt ? StatusMessage{"You hit bankrupt!", cl_red} : StatusMessage{"Lose a turn!", cl_orange};
}

std::string pointsMessage(const std::string& value) {
    return "For " + number_format(toNumber(value).value_or(0)) + " points";
}

} // namespace

void commitSpin(App& app, WheelMode mode, const std::string& value) {
    // A free spin is not stored, because HandleExistingSpinResult takes a stored value that is no
    // bust for points and would open the keyboard.
    if (value != "freespin") app.appstate.game_state.spin_result = value;
    countSpin(app);
    // The exchange clears the flag as it reads it, so an armed power-up is paid for once.
    if (std::exchange(game::wheelTurn(app).doing_powerup, false)) payForPowerup(app, mode);
    appstate::Save(app);
}

void landOn(App& app, const std::string& value) {
    WheelTurn& turn = game::wheelTurn(app);
    turn.spin_result = value;
    // Values that are no number, such as "bankrupt", count as 0 here and get no cheer; neither
    // does exactly 1000.
    const double points = toNumber(value).value_or(0);
    if (points > 1000) cheer(app, points > 5000 ? "starburst_wow" : "starburst", 45);

    if (const auto bust = bustFor(app, value)) return turn.current_message->change(bust->text, bust->color);
    if (value == "freespin") {
        // The strip refuses drags while active, so this lets the player spin again. After points
        // it stays active until the wheel is taken away, which bars a second spin during the
        // pause.
        if (turn.wheel()) turn.wheel()->active = false;
        return turn.current_message->change("Free Spin", cl_green);
    }
    turn.current_message->change(pointsMessage(value));
    if (app.debug.debug_spins) return;
    game::afterInLevel(app, 1500ms, [&app] {
        GameUtils::killWheel(app);
        openConsonantKeyboard(app);
    });
}

} // namespace wheel

std::optional<StatusMessage> GameUtils::HandleExistingSpinResult(App& app, const Ref<Group>& group) {
    const auto stored = asText(app.appstate.game_state.spin_result);
    if (!app.globalRegistry.current_game || !stored) return std::nullopt;
    game::wheelTurn(app).spin_result = *stored;
    // bustFor does more than build a message: it also plays the sound and starts the bust again
    // for the rebuilt screen.
    if (const auto bust = wheel::bustFor(app, *stored)) return bust;
    group->insert(wheel::openConsonantKeyboard(app));
    return StatusMessage{wheel::pointsMessage(*stored), cl_white};
}

} // namespace glyph
