/*
 * Lays out the scoreboard of a two-player match from top to bottom. columnsOf settles who stands
 * left and who right, and addScoreboard pairs each column with its edge of the screen, so that the
 * same code draws both halves mirrored. A running y ties the parts together: the header and each
 * game row return their height, and the next part starts below it. The numbers come from the match
 * record, but results saved on this device replace the player's own in the game under way.
 */
#include "matches/scoreboard.hpp"

#include "account/player_actions.hpp"
#include "frame/display_utils.hpp"
#include "frame/fit_width.hpp"
#include "frame/format.hpp"
#include "kit/widgets.hpp"
#include "matches/pieces.hpp"
#include "menus/answer_row.hpp"
#include "menus/avatars.hpp"
#include "menus/names.hpp"
#include "saga/picture_button.hpp"

#include <fmt/format.h>

namespace glyph::matches {
namespace {

constexpr double rowHeight = 37;
constexpr Color cl_play_text = cl_white;

/// A column with the edge of the screen from which its things are laid out.
struct Side {
    // Refers to the caller's Columns, so a Side must not outlive them.
    const Column& column;
    bool atLeft;

    // Mirrors the inset: with content 320 wide and an inset of 62, the left side's object starts
    // at 62 and the right side's ends at 258.
    void place(const Ref<Object>& object, double inset, double y) const {
        object->place(atLeft ? Anchor::CenterLeft : Anchor::CenterRight,
                      atLeft ? inset : object->display().content.width - inset, y);
    }
};

using Sides = std::array<Side, 2>;

/// A label's fit is an estimate; this one is measured, since the two columns' texts run towards each other.
Ref<Text> label(App& app, const std::string& text, double size, const LabelStyle& style, double room) {
    auto made = leftText(app, text, 0, 0, size, style);
    fitWidth(*made, room);
    return made;
}

Ref<ButtonObject> favoriteButton(App& app, const std::string& opponentId) {
    const bool favorite = GameUtils::IsFavorite(app, opponentId);
    const std::string up = "images/buttons/favorite_UP.png", down = "images/buttons/favorite_DN.png";
    // A favorite gets the two pictures in reverse order, DN first.
    auto button = saga::twoFaces(app, favorite ? down : up, favorite ? up : down);
    // The tap hands over the state as it was when the button was built, not as it is at the tap.
    tapButtonize(app, button, [&app, opponentId, favorite] { user::addFavorite(app, opponentId, favorite); });
    return scaleWidthTo(button, 55);
}

/// Returns its height.
double addHeader(App& app, Group& content, const MatchRecord& record, const Sides& sides) {
    auto ground = content.insert(
        scaleWidthTo(app.display.newImage("images/matchstat_menu_bg.png"), gameWidth(app) - 30));
    ground->place(Anchor::TopCenter, centerX(app), 0);
    // Both players are looked up in one call, and the one map serves both avatars.
    const PictureMap pictures =
        user::getFacebookIcons(app, Json::array({sides[0].column.player, sides[1].column.player}));
    for (const Side& side : sides) {
        const Json& player = side.column.player;
        side.place(content.insert(avatarOf(app, record, player, pictures, 43)), 20, 32);
        // With the centre at 160 a name starts 68 from its edge and gets 88 of room, so it ends at
        // 156. Each side thus stays 4 short of the middle and the names cannot meet.
        side.place(content.insert(label(app, nameOf(player), 14, shareBold(cl_play_text, gameWidth(app) / 3),
                                        centerX(app) - 72)),
                   68, 19);
    }
    const bool ownLeft = sides[0].column.own;
    // The button is for the opponent, so it takes the id of the player who is not at this device.
    // Both x values count from the left edge: 200 lies in the right half, 66 in the left.
    content.insert(favoriteButton(app, ownLeft ? record.match.user_id2 : record.match.user_id1))
        ->place(Anchor::CenterLeft, ownLeft ? 200 : 66, 44);
    return ground->contentHeight();
}

/// A side's result in a game or in the whole match: its time where there are times, else its winnings.
template <class Scores>
std::optional<double> valueOf(const Scores& scores, const Sides& sides, const Side& side) {
    // The scores may name the players in another order than the columns. If their user_id1 is the
    // right player, the comparison gives false for the left side, which then takes the user2
    // values, and true for the right side, which takes user1's.
    const bool first = (scores.user_id1 == sides[0].column.id) == side.atLeft;
    // One time is enough to switch both sides to times. The side that has none yet then yields
    // nothing, rather than winnings that would stand beside a time.
    if (scores.user1_time || scores.user2_time) return first ? scores.user1_time : scores.user2_time;
    return first ? scores.user1_winnings : scores.user2_winnings;
}

/// What this device has saved of the player's result in the game, while that is under way.
std::optional<double> savedValue(const App& app, const MatchRecord& record, const MatchGameSummary& game) {
    const auto& current = record.current_game;
    // Saved results are filed under the id of the current game, so a row for a game with another
    // number has none.
    if (!current || current->match_game_number != game.game_number) return std::nullopt;
    const auto& games = app.appstate.game_state.games;
    const auto saved = games.find(current->id);
    if (saved == games.end()) return std::nullopt;
    const auto time = asNumber(member(saved->second, "time"));
    return time ? time : asNumber(member(saved->second, "winnings"));
}

// A missing value is drawn as "-", while a zero is a value and is formatted like the rest. The
// room of 60 holds long numbers off the middle of the row.
void addValue(App& app, Group& content, const Side& side, std::optional<double> value, Color color, double y,
              double size) {
    side.place(content.insert(label(app, value ? number_format(*value) : "-", size, shareBold(color), 60)),
               62, y);
}

// The insets of 22 and 42 keep the marks between the edge and the value, which addValue puts at
// 62.
void addWinnerMarks(App& app, Group& content, const Side& side, double y) {
    auto checkmark = content.insert(app.display.newImage("images/checkmark.png"));
    checkmark->fill = cl_goodthings;
    side.place(checkmark, 22, y);
    side.place(content.insert(getCoinsImage(app, 1)), 42, y);
}

void addResults(App& app, Group& content, const MatchRecord& record, const MatchGameSummary& game,
                const Sides& sides, double y) {
    const bool decided = game.winning_user_id.has_value();
    for (const Side& side : sides) {
        // In an undecided game the optional is empty and equals no id, so neither side has won.
        const bool won = game.winning_user_id == side.column.id;
        auto value = valueOf(game, sides, side);
        // The order of these two steps matters. In a decided game the loser's value gives way to
        // loser_winnings where that is given; after that a result saved on this device replaces
        // whatever stands there, but for the player's own side only.
        if (decided && !won && game.loser_winnings) value = game.loser_winnings;
        if (const auto saved = savedValue(app, record, game); saved && side.column.own) value = saved;

        if (won) addWinnerMarks(app, content, side, y);
        const Color color = won ? cl_goodthings : decided ? cl_passivetext : cl_infotext;
        addValue(app, content, side, value, color, y, decided ? 14 : 20);
    }
}

/// On a light strip, as its dark letters need. Returns by how much it makes its row taller.
double addAnswer(App& app, Group& content, MatchGameSummary game, double top) {
    // The game came by value, so the record keeps its full phrase.
    game.phrase = shortened(game.phrase, 200);
    auto answer = GameUtils::GetAnswerRow(app, game);
    // The count includes the empty first line and must be taken before that line is removed. A
    // phrase of one line makes 2 children and adds nothing; three lines make 4 children, so 32 is
    // added and the strip is 47 high.
    const double extra = 16.0 * (static_cast<double>(answer->numChildren()) - 2);
    const double width = gameWidth(app) - 44;
    auto strip = content.insert(app.display.newRoundedRect(0, 0, width, 15 + extra, 4, cl_titlecolor));
    strip->place(Anchor::TopCenter, centerX(app), top);

    killGroup(answer->child(0)); // the empty line
    // Fitted and centred only after the empty line is gone, so that the phrase's own lines alone
    // are measured.
    fitWidth(*answer, width - 8);
    content.insert(answer)->place(Anchor::Center, centerX(app), top + strip->height() / 2);
    return extra;
}

/// Returns its height.
double addGameRow(App& app, Group& content, const MatchRecord& record, const Sides& sides, int number,
                  double top) {
    // A game without a summary still gets its title, but no results.
    const auto entry = record.summary.find(number);
    const MatchGameSummary* game = entry == record.summary.end() ? nullptr : &entry->second;
    const bool decided = game && game->winning_user_id;
    // With no current game and 2 completed, this is 2, and "Game 3" gets the red title.
    const int begun =
        record.current_game ? record.current_game->match_game_number : record.match.num_games_completed;
    // A decided game has its line higher and in smaller type, which frees the space from 21 down
    // for the answer. A strip of one line covers 21 to 36 and fits the row's 37.
    const double y = top + (decided ? 11 : 18);

    content.insert(centerText(app, fmt::format("Game {}", number), centerX(app), y, decided ? 14 : 18,
                              shareBold(number == begun + 1 ? cl_red : cl_infotext)));
    if (game) addResults(app, content, record, *game, sides, y);
    // The row grows only by the lines after the first: a phrase of three lines makes it 37 + 32 =
    // 69 high.
    return rowHeight + (decided && !game->phrase.empty() ? addAnswer(app, content, *game, top + 21) : 0);
}

// The match carries the same score members as a game, so valueOf picks its totals by the same
// rule, times before winnings.
void addTotals(App& app, Group& content, const Match& match, const Sides& sides, double top) {
    content.insert(GameUtils::GetBreak(app, centerX(app), top + 4, gameWidth(app) - 44, 1, cl_buttonbg));
    content.insert(centerText(app, "Total", centerX(app), top + 21, 14, shareBold(cl_light_blue)));
    for (const Side& side : sides)
        addValue(app, content, side, valueOf(match, sides, side), cl_infotext, top + 21, 20);
}

} // namespace

Columns columnsOf(const PlayerInfo& player, const MatchRecord& record) {
    // Only what names and pictures the player: the whole account holds every match.
    Column own{.player = Json::object(), .id = player.id().value_or(""), .own = true};
    for (const char* key :
         {"id", "username", "first_name", "last_name", "email", "avatar", "fb_id", "facebook_id"})
        own.player[key] = player[key];
    // The `own` flag stays false here; the favorite button and the saved results depend on exactly
    // one column having it.
    const Column other{record.opponent_user, memberText(record.opponent_user, "id")};
    return record.match.user_id1 == own.id ? Columns{own, other} : Columns{other, own};
}

double addScoreboard(App& app, Group& content, const MatchRecord& record, const Columns& columns) {
    const Sides sides{{{columns.left, true}, {columns.right, false}}};
    // y is the top of the next part throughout. Games not yet played get rows too, since the loop
    // runs to num_games, and the totals leave y as it is.
    double y = addHeader(app, content, record, sides) + 3;
    for (int number = 1; number <= record.match.num_games; ++number)
        y += addGameRow(app, content, record, sides, number, y);
    addTotals(app, content, record.match, sides, y);
    return y;
}

} // namespace glyph::matches
