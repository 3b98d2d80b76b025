/*
 * Sells and runs the power-ups of a hidden-object room. DoPowerup looks the kind up in a table
 * that also tells whether it would have an effect now, then takes the coins, and only then runs
 * it, so a useless one costs nothing. A freeze sets a flag on the current game, which rules out a
 * second freeze until the spinner's tween ends and thaw() clears it.
 */
#include "dormant/hidden/powerups.hpp"

#include "dormant/hidden/effects.hpp"
#include "dormant/hidden/room.hpp"
#include "frame/colors.hpp"
#include "frame/display_utils.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "game/wheel_rules.hpp"

namespace glyph {
namespace {

using Button = Ref<PowerupButton>;

void countDownCoins(App& app, const Ref<Text>& label, int coins) {
    scrollNumberTo(app, label, coins);
    // Noted once, so that a purchase in the middle of the last one's swell does not leave it swollen.
    if (!label->findAttached<RestingScale>())
        label->attached<RestingScale>() = {label->xScale, label->yScale};
    const RestingScale rest = label->attached<RestingScale>();
    // Ends a swell left over from an earlier purchase, which would otherwise set the scale against
    // the new one. The two tweens then follow each other: 600 ms up, and from 600 ms on back to
    // rest.
    app.animations.cancel(label);
    app.animations.to(label, {.time = 600ms, .scale = 1.5, .easing = Easing::inQuad});
    app.animations.to(label, {.time = 600ms,
                              .delay = 600ms,
                              .xScale = rest.intended_xScale,
                              .yScale = rest.intended_yScale,
                              .easing = Easing::outQuad});
}

// Changes nothing unless the coins suffice: 50 coins at a price of 60 leave -10, so the player
// only sees the notice. Exactly the price leaves 0 and is enough. Missing coins count as none.
bool pay(App& app, const HiddenRoom& room, const std::string& kind) {
    GameState& progress = app.appstate.game_state;
    const int left = progress.coins.value_or(0) - app.game_config.powerup_price;
    if (left < 0) {
        GameUtils::flashNeedCoins(app, app.globalRegistry.current_page);
        return false;
    }
    playSound(app, "sounds/coin_insert.mp3");
    progress.coins = left;
    if (room.coin_text) countDownCoins(app, room.coin_text, left);
    Json& bought = progress.powerups_purchased;
    // A tally that is not an object starts afresh, and a kind that was not bought before counts
    // from 0 to 1.
    if (!bought.is_object()) bought = Json::object();
    bought[kind] = asInt(bought[kind]).value_or(0) + 1;
    appstate::Save(app);
    return true;
}

void colorClock(const HiddenRoom& room, Color color) {
    if (room.game_timer && room.game_timer->timer_text) room.game_timer->timer_text->fill = color;
}

// Undoes freeze() when its ten seconds are over. The button and the spinner are tested because
// they may be empty by then.
void thaw(CurrentGame& game, const Button& button, const Ref<Object>& spinner) {
    game.freeze_time = false;
    if (button) button->enable();
    if (spinner) {
        spinner->isVisible = false;
        // The next freeze turns the spinner to 360 again; left at 360 it would stand still.
        spinner->rotation = 0;
    }
    const HiddenRoom& room = game.attached<HiddenRoom>();
    colorClock(room, room.room_params.timer_text);
}

void freeze(App& app, const Button& button) {
    const auto game = app.globalRegistry.current_game;
    game->freeze_time = true;
    playSound(app, "sounds/timer_ticking_10_seconds.mp3");
    button->disable();
    const Ref<Object> spinner = button->spinner;
    if (spinner) spinner->isVisible = true;
    colorClock(game->attached<HiddenRoom>(), Color::from255(217, 162, 71));
    // The spinner's tween is also the clock of the freeze. It holds the game it froze, so that one
    // is thawed even if another has become current.
    app.globalRegistry.page_transitions["freeze"] =
        app.animations.to(spinner, {.time = 10s, .rotation = 360, .onComplete = [game, button, spinner] {
                                        thaw(*game, button, spinner);
                                    }});
}

void sendSmokeBomb(App& app, const Button& button) {
    // This reading also marks the bomb as sent, which usefulPowerup() checks before it offers
    // another.
    app.appstate.game_state.smokebomb_sent = hidden::clockReading(app);
    const auto flame = getSprite(app, "bomb_flame");
    flame->place(centerX(app), centerY(app));
    if (const auto& page = app.globalRegistry.current_page) page->insert(flame);
    button->disable();
}

void wand(App& app, const Button&) {
    playSound(app, "sounds/wand.mp3");
    hidden::castWand(app);
}

void radar(App& app, const Button&) {
    playSound(app, "sounds/radar.mp3");
    // The list has an object to pick, because usefulPowerup() refuses the radar when nothing is
    // hidden.
    hidden::sweepRadar(app, *app.random.pick(hidden::currentRoom(app)->findable_items));
}

struct Powerup {
    std::string_view kind;
    bool useful;
    void (*run)(App&, const Button&);
};

// Gives nothing both for an unknown kind and for one that would have no effect, such as a freeze
// during a freeze. The table is built on each call, so that its conditions are those of the
// moment.
std::optional<Powerup> usefulPowerup(const App& app, const HiddenRoom& room, std::string_view kind) {
    const bool somethingHidden = !room.findable_items.empty();
    const Powerup all[] = {{"freeze", !app.globalRegistry.current_game->freeze_time, freeze},
                           {"smokebomb", !app.appstate.game_state.smokebomb_sent, sendSmokeBomb},
                           {"wand", somethingHidden, wand},
                           {"radar", somethingHidden, radar}};
    for (const Powerup& powerup : all)
        if (powerup.kind == kind && powerup.useful) return powerup;
    return std::nullopt;
}

} // namespace

bool GameUtils::DoPowerup(App& app, const Button& button, const std::string& kind) {
    HiddenRoom* room = hidden::currentRoom(app);
    if (!room || !button || app.globalRegistry.current_game->finished_level) return false;
    // Empty entries must go before usefulPowerup() looks at the list, or a list of nothing else
    // would let the player pay for a wand or a radar.
    std::erase_if(room->findable_items, [](const Ref<Object>& item) { return !item; });
    const auto powerup = usefulPowerup(app, *room, kind);
    if (!powerup || !pay(app, *room, kind)) return false;

    powerup->run(app, button);
    if (room->controls) room->controls->hide();
    // pay() saved before the power-up ran; this keeps what the run itself changed, such as
    // `smokebomb_sent`.
    appstate::Save(app);
    return true;
}

} // namespace glyph
