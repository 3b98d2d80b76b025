/*
 * Sums up the last completed game of a match and offers it on a strip that slides up from below
 * the screen. `GetLastGameSummary` picks the game and turns its figures to the player's side;
 * `GetLastGameShare` builds the strip from them and hangs its two tasks on it. Sliding in arms a
 * timer that slides the strip out again, and sliding out ends by destroying it. Sharing first
 * makes a picture of the score, and opens the share sheet when that is ready.
 */
#include "menus/last_game.hpp"

#include "account/match_record.hpp"
#include "account/player_actions.hpp"
#include "engine/services/share_sheet.hpp"
#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/requests.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "frame/word_wrap.hpp"
#include "kit/effects.hpp"
#include "kit/modal.hpp"
#include "menus/share_picture.hpp"

#include <fmt/format.h>

namespace glyph {
namespace {

void shareScore(App& app, double points) {
    if (!app.plugin_sharing) return;
    const auto share = [&app, points](const std::filesystem::path& picture) {
        playTapSound(app);
        const std::string text = fmt::format("OMG! I just scored {} in #{}!! \n\n{}", number_format(points),
                                             app.gen_config.hashtag, app.gen_config.install_link);
        app.plugin_sharing->show(text, picture, [&app](const ShareEvent& event) {
            genlog(app, "score_share", event.type.value_or(""));
        });
    };
    GameUtils::GetShareScoreImage(app, share, {.score = points});
}

/// Two moves from where the strip stands, one after the other.
void bounce(App& app, const Ref<Group>& strip, Tween first, Tween second) {
    if (!strip) return;
    // Both moves are relative, so a run still in progress must stop first, or its steps would add
    // to these.
    app.animations.cancel(strip);
    first.delta = second.delta = true;
    // Replaces any `onComplete` that came with the first move, so a caller's own belongs to the
    // second. `second` is copied here, after its `delta` has been set.
    first.onComplete = [&app, strip, second] {
        if (strip) app.animations.to(strip, second);
    };
    app.animations.to(strip, first);
}

void slideOut(App& app, const Ref<Group>& strip) {
    // Rises by 5 and then drops by 85, which undoes the net 80 of `slideIn`.
    bounce(app, strip, {.time = 50ms, .y = -5, .easing = Easing::inQuad},
           {.time = 250ms, .y = 85, .easing = Easing::outQuad, .onComplete = [strip] { killGroup(strip); }});
}

void slideIn(App& app, const Ref<Group>& strip) {
    const auto hideLater = [&app, strip] {
        // The four seconds count from the end of the slide, since `hideLater` runs after the
        // second move.
        app.globalRegistry.page_timers["share_group_hide"] =
            app.timers.after(4s, [&app, strip] { slideOut(app, strip); });
    };
    // From its place 5 below the screen's edge, the strip goes up 85 and settles back 5, so that
    // its top ends 75 above the edge.
    bounce(app, strip, {.time = 300ms, .y = -85, .easing = Easing::inQuad},
           {.time = 50ms, .y = 5, .onComplete = hideLater});
}

void addGround(App& app, Group& strip) {
    auto backdrop = strip.insert(app.display.newRect(centerX(app), 50, gameWidth(app), 100, {0, 0, 0, 0.3}));
    backdrop->swallowTaps();
    strip.insert(GameUtils::GetModalBg(app, gameWidth(app), 80))->place(Anchor::TopCenter, centerX(app), 0);
}

void addTexts(App& app, Group& strip, const LastGameSummary& summary) {
    const std::string& font = app.game_config.text_font;
    const double pointsX = centerX(app) + 20;
    strip.insert(centerText(app, "Last Game", centerX(app), 23, 14,
                            {.color = cl_light_blue, .font = app.game_config.title_font}));

    auto phrase = strip.insert(
        util::wrappedText(app, summary.phrase, 22, {.size = 12, .font = font, .color = cl_white}));
    phrase->place(Anchor::TopLeft, 55, 15);
    // Full lines would run into the points. The block shrinks about its first line that shows.
    if (const double room = pointsX - 60; phrase->width() > room) {
        // With the centre at 160, the points start at 180 and the phrase has 120: at 150 wide it
        // is scaled to 0.8 and then moved down by 16 * 0.2 = 3.2.
        phrase->setScale(room / phrase->width());
        phrase->y += 16 * (1 - phrase->yScale);
    }

    strip.insert(leftText(app, number_format(summary.our_winnings) + "pts", pointsX, 40, 12,
                          {.color = cl_green, .font = font}));
    strip.insert(
        rightText(app, "Share", gameWidth(app) - 50, 24, 12, {.color = cl_light_blue, .font = font}));
}

void addShareControl(App& app, Group& strip, double points) {
    auto icon = strip.insert(scaleWidthTo(app.display.newImage("images/core/icons/share_white.png"), 25));
    icon->place(Anchor::BottomLeft, gameWidth(app) - 80, 52);
    icon->alpha = 0.4;
    EffectUtils::Pulse(app, icon, 0.4, 1s);

    // A larger and almost invisible target, laid over the icon so that it takes the tap.
    auto area = strip.insert(app.display.newRect(0, 0, 50, 30, {0, 0, 1, 0.03}));
    area->place(Anchor::BottomLeft, icon->x - 15, icon->y + 5);
    makeTapable(area, [&app, points] { shareScore(app, points); });
}

} // namespace

std::optional<LastGameSummary> GameUtils::GetLastGameSummary(const App& app, const MatchRecord& record) {
    const int completed = record.match.num_games_completed;
    // The key is the number of completed games, while the entry's own number is one lower: after 3
    // games, entry 3 must carry number 2, or there is no summary.
    const auto found = record.summary.find(completed);
    if (found == record.summary.end() || found->second.game_number != completed - 1) return std::nullopt;

    const MatchGameSummary& game = found->second;
    const auto player = user::ownId(app);
    const bool first = game.user_id1 == player;
    // The test for `player` keeps an unknown player from matching a game without a winner.
    return LastGameSummary{.phrase = game.phrase,
                           .our_winnings = (first ? game.user1_winnings : game.user2_winnings).value_or(0),
                           .their_winnings = (first ? game.user2_winnings : game.user1_winnings).value_or(0),
                           .their_id = first ? game.user_id2 : game.user_id1,
                           .we_won = player && game.winning_user_id == player};
}

Ref<LastGameStrip> GameUtils::GetLastGameShare(App& app, const LastGameSummary& summary) {
    auto strip = app.display.newGroup<LastGameStrip>();
    strip->place(0, gameHeight(app) + 5);
    strip->activate = [&app, strip] { slideIn(app, strip); };
    strip->deactivate = [&app, strip] { slideOut(app, strip); };
    addGround(app, *strip);
    addTexts(app, *strip, summary);
    addShareControl(app, *strip, summary.our_winnings);

    auto close = strip->insert(scaleWidthTo(app.display.newImage("images/ex_play.png"), 12));
    close->place(55, 20);
    close->alpha = 0.8;
    makeTapable(close, strip->deactivate);

    // Without the sharing plugin, even a win leaves the strip waiting for a call to `activate`.
    if (summary.we_won && app.plugin_sharing)
        app.globalRegistry.page_timers["share_group_show"] = app.timers.after(1s, strip->activate);
    return strip;
}

} // namespace glyph
