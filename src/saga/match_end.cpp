/*
 * Chooses where the player goes after a turn and, when that turn ended the match, shows what both
 * players won. FinishPlaying is the way in and reads the match record first and the server's
 * result second. An ended match goes through celebrateMatch, which changes to the summary and then
 * opens the coin modal with figures from the result. The modal takes the winnings themselves from
 * the stored record.
 */
#include "saga/match_end.hpp"

#include "account/coins.hpp"
#include "account/player_actions.hpp"
#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "frame/tables.hpp"
#include "kit/activity.hpp"
#include "kit/effects.hpp"
#include "saga/level_modal.hpp"

namespace glyph::GameUtils {
namespace {

bool isPlayer(const App& app, const std::string& id) {
    return user::ownId(app) == id;
}

void addLine(App& app, const Ref<ModalFrame>& frame, const std::string& text, double y, double size) {
    frame->insert(centerText(app, text, centerX(app), y, size, saga::boldText(app, cl_white)));
}

void addWinnings(App& app, const Ref<ModalFrame>& frame, const std::string& label, double amount, double y,
                 double size) {
    const Bounds panel = frame->panelBounds();
    frame->insert(leftText(app, label, panel.xMin + 20, y, size,
                           {.color = cl_white, .font = app.game_config.text_font}));
    frame->insert(
        rightText(app, number_format(amount), panel.xMax - 20, y, size, saga::boldText(app, cl_white)));
}

/// More than three move closer together, and a dozen stand for any larger number.
void addCoins(App& app, const Ref<ModalFrame>& frame, int bonus, double y) {
    // Two coins or three stand 70 apart; from four on the row is always 180 wide, so five stand 45
    // apart, from -90 to 90 around the centre. The test for more than three also keeps a single
    // coin from dividing by zero. A bonus of zero or less draws none.
    const int coins = std::min(bonus, 12);
    const double step = coins > 3 ? 180.0 / (coins - 1) : 70;
    for (int i = 0; i < coins; ++i) {
        const auto coin = frame->insert(app.display.newImage("images/coin.png"));
        coin->place(centerX(app) + (i - (coins - 1) / 2.0) * step, y);
        EffectUtils::GrowShrink(app, coin, 0.9, 1.1);
    }
}

void celebrateMatch(App& app, const Json& result, const std::string& match_id) {
    playSound(app, "sounds/fx/Spindrel_MatchWon.mp3", 0.8);
    GamePages::ChangePage(app, "matchsummary",
                          {.match_id = match_id, .florish = true, .just_completed = true});
    // An absent threshold keeps its slot, because the modal reads the number of coins from the
    // position in the list.
    std::vector<std::optional<double>> thresholds;
    for (const char* key : {"coin_threshold_1", "coin_threshold_2", "coin_threshold_3"})
        thresholds.push_back(asNumber(member(result, key)));
    ShowCoinAwardModal(app, match_id, thresholds, asInt(member(result, "bonus_coins")).value_or(0));
}

} // namespace

void ShowCoinAwardModal(App& app, const std::string& match_id,
                        const std::vector<std::optional<double>>& thresholds, int bonus_coins) {
    const auto record = findMatch(app, match_id);
    if (!record) return;
    // Winnings that are not set count as 0. The record orders them by user, so they change places
    // when the player is not user 1.
    double own = record->match.user1_winnings.value_or(0);
    double other = record->match.user2_winnings.value_or(0);
    if (!isPlayer(app, record->match.user_id1)) std::swap(own, other);

    const auto frame = InitModal(app, gameWidth(app) / 1.3, 460, {.title = "Match Over"});
    // `y` runs down the modal: each call moves it on by its own step before drawing, so a new line
    // pushes down those after it.
    double y = frame->title->y;
    addWinnings(app, frame, "Your Winnings:", own, y += 40, 13);
    addWinnings(app, frame, "Opponent Winnings:", other, y += 15, 13);
    addWinnings(app, frame, "Total Winnings:", own + other, y += 20, 15);
    addLine(app, frame,
            bonus_coins > 0 ? "You both win " + coinsText(bonus_coins) : "Neither of you win any coins",
            y += 45, 15);
    addCoins(app, frame, bonus_coins, y += 40);
    y += 25;
    // A missing threshold takes no space, and the others keep their coin number: with only the
    // first and third set, the lines read for one and three coins, 15 apart.
    for (int i = 0; i < count(thresholds); ++i)
        if (thresholds[i])
            addLine(app, frame, coinsText(i + 1) + " at " + numberText(*thresholds[i]), y += 15, 11);
    // The panel ends below its last line; at its full height it would leave a short screen.
    frame->modal_bg->resize(y + 25 - frame->panelBounds().yMin);
}

void FinishPlaying(App& app, const Json& result, const MatchRecord& record) {
    const Match& match = record.match;
    const auto& game = record.current_game;
    // While a game is running its current user has the move; between games it is whoever starts
    // the next one. This test comes first, so `match_ended` counts only when the player has no
    // move to make.
    if (!match.isOver() && isPlayer(app, game ? game->current_user_id : match.next_game_starting_user_id)) {
        // The indicator is still on when this function returns.
        ToggleActivityIndicator(app, true);
        GamePages::ChangePage(app, game ? "play" : "setcategory", {.match_id = match.id});
    } else if (asFlag(member(result, "match_ended"))) {
        celebrateMatch(app, result, match.id);
    } else if (app.settings.premium_mode) {
        GamePages::ChangePage(app, "matchsummary", {.match_id = match.id, .florish = true});
    } else {
        GamePages::ChangePage(app, "interstitial", {.match_id = match.id});
    }
}

} // namespace glyph::GameUtils
