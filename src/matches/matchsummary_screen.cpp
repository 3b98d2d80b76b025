/*
 * Builds the summary page of a match: the scoreboard, a frame with buttons, and the chat below it.
 * The layout runs downwards, each part starting from the height that the one before it reached, so
 * addScoreboard has to come before addFooter. What the player may do next is worked out once, as a
 * Task that is empty when there is no move, and it decides which buttons appear and how much room
 * they get. The same Columns serve the scoreboard and the chat, so a player's messages stand on
 * the side of their scores.
 */
#include "account/fetch.hpp"
#include "account/match_actions.hpp"
#include "account/player_actions.hpp"
#include "frame/device.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "frame/sound.hpp"
#include "frame/tables.hpp"
#include "kit/activity.hpp"
#include "matches/pieces.hpp"
#include "matches/scoreboard.hpp"
#include "matches/screens.hpp"
#include "menus/embossed_panel.hpp"
#include "menus/list_page.hpp"
#include "menus/names.hpp"
#include "menus/opponent.hpp"
#include "saga/match_end.hpp"
#include "saga/picture_button.hpp"

namespace glyph::matches {
namespace {

// A game under way rules this out. Otherwise a full set of summaries is enough, say 3 of 3 games,
// even if the match itself does not yet count as over.
bool isOver(const MatchRecord& record) {
    return !record.current_game && (count(record.summary) == record.match.num_games || record.match.isOver());
}

std::string opponentId(const MatchRecord& record) {
    return memberText(record.opponent_user, "id");
}

/// Into the game under way, or to the choice of the next one's category; none when it is not the player's
/// turn.
Task nextMove(App& app, const MatchRecord& record) {
    const auto& game = record.current_game;
    const std::string& mover = game ? game->current_user_id : record.match.next_game_starting_user_id;
    // Reads the player's record unchecked; matchsummary has returned by now if there is none.
    if (record.match.isOver() || app.user.info->id() != mover) return {};

    const PageParams params{.match_id = record.match.id};
    if (!game) return [&app, params] { GamePages::ChangePage(app, "setcategory", params); };
    return [&app, params] {
        // The page changes from a timer, after the button's handler has returned, and not from
        // within it.
        app.globalRegistry.page_timers["start_game"] = app.timers.after(1ms, [&app, params] {
            GameUtils::ToggleActivityIndicator(app, true);
            GamePages::ChangePage(app, "play", params);
        });
    };
}

/// Places the summary's buttons, which are drawn to the scale of its frame.
struct ButtonLine {
    // Held by reference: a line serves one addFooter call, and button tasks must capture what they
    // need themselves.
    App& app;
    Group& content;
    double scale;

    // The scale applies to the button's size alone. The offset and y are taken as they are, and
    // refer to the edge or corner that the anchor names.
    Ref<ButtonObject> add(const std::string& resting, const std::string& pressed, Anchor anchor,
                          double fromCentre, double y) const {
        auto button = content.insert(saga::twoFaces(app, resting, pressed));
        button->setScale(scale);
        button->place(anchor, centerX(app) + fromCentre, y);
        return button;
    }
};

// The two buttons meet around the centre line: one has its left edge 5 to the right of it, the
// other its right edge 5 to the left. The gap is therefore 10 at any scale.
void addRematchAndBonus(App& app, const ButtonLine& line, const MatchRecord& record, double bottom) {
    buttonize(app,
              line.add("images/buttons/rematch.png", "images/buttons/rematch_down.png", Anchor::BottomLeft, 5,
                       bottom),
              [&app, opponent = opponentId(record)] { user::createMatch(app, opponent); });
    buttonize(app,
              line.add("images/buttons/bonus_coins.png", "images/buttons/bonus_coins_down.png",
                       Anchor::BottomRight, -5, bottom),
              [&app, id = record.match.id, bonus = record.match.bonus_coins] {
                  GameUtils::ShowCoinAwardModal(app, id, {}, bonus);
              });
}

void addPlayOrDone(App& app, const ButtonLine& line, const Task& move, double top) {
    // Without a move the same place holds a button that leads back to the main page.
    if (move)
        buttonize(
            app,
            line.add("images/buttons/play.png", "images/buttons/play_down.png", Anchor::TopCenter, 0, top),
            move);
    else
        buttonize(
            app,
            line.add("images/buttons/done.png", "images/buttons/done_down.png", Anchor::TopCenter, 0, top),
            [&app] { GamePages::ChangePage(app, "mainpage"); });
}

void addChatAndBlock(App& app, const ButtonLine& line, const MatchRecord& record, double top) {
    // There is no screen for choosing an avatar first, so the form opens whether or not avatars are on.
    tapButtonize(
        app, line.add("images/buttons/chat.png", "images/buttons/chat_down.png", Anchor::TopCenter, -74, top),
        [&app, id = record.match.id] { writeToOpponent(app, id); });

    // The picture is picked from the block state as the page is built. Chat and block stand 74 to
    // either side of the play or done button.
    const auto block = user::isBlocking(app, opponentId(record))
                           ? line.add("images/buttons/unblock.png", "images/buttons/unblock_down.png",
                                      Anchor::TopCenter, 74, top)
                           : line.add("images/buttons/block.png", "images/buttons/block_down.png",
                                      Anchor::TopCenter, 74, top);
    tapButtonize(app, block, [&app, opponent = record.opponent_user] { toggleBlock(app, opponent, 180); });
}

/// Returns its height.
double addMessage(App& app, Group& lines, const MatchChatMessage& message, bool atRight, double top) {
    const Anchor anchor = atRight ? Anchor::TopRight : Anchor::TopLeft;
    const double x = atRight ? gameWidth(app) - 30 : 30;
    auto text =
        lines.insert(leftText(app, shortened(message.msg, 1000), 0, 0, 12,
                              {.color = atRight ? cl_manila : cl_manilagreen, .width = centerX(app)}));
    // The anchor places the text's box and the alignment places the lines within it, so a message
    // on the right needs both.
    text->align = atRight ? Align::right : Align::left;
    text->place(anchor, x, top);
    // A message without a time gets no age line. Either way the returned height includes a gap of
    // 10 to the next message.
    if (!message.created) return text->height() + 10;

    const double seconds = floor0(static_cast<double>(adjusted_os_time(app) - *message.created));
    auto age = lines.insert(leftText(app, prettyTimeLong(seconds, true), 0, 0, 10, shareBold(cl_light_grey)));
    age->place(anchor, x, top + text->height());
    return text->height() + age->height() + 10;
}

/// Hangs from its origin.
Ref<Group> chatPanel(App& app, const Match& match, const std::string& rightId) {
    constexpr double rim = 12;
    auto panel = app.display.newGroup();
    double y = rim;
    for (const MatchChatMessage& message : match.chat)
        y += addMessage(app, *panel, message, message.user_id == rightId, y);
    // Takes off the starting rim and the gap after the last message. Two messages that return 40
    // and 52 bring y to 12 + 92 = 104, and the ground is asked for with 82.
    const auto ground = GameUtils::GetEmbossedBG(app, y - rim - 10);
    ground->x = centerX(app);
    // Its height is known only after the messages are laid out, so it goes in last but at the
    // back.
    panel->insert(0, ground);
    return panel;
}

/// The frame with its buttons and the chat, and the dark board that reaches down to it from the header.
void addFooter(App& app, Group& content, const MatchRecord& record, const Columns& columns,
               double totalsTop) {
    const Task move = nextMove(app, record);
    // A match can have all its summaries and still offer a move, since nextMove asks only the
    // match itself. The move then wins, and no rematch is offered.
    const bool finished = isOver(record) && !move;
    // The extra 25 makes room for the rematch and bonus buttons, which stand above the frame:
    // totals at 300 put the frame at 367, or at 392 when finished.
    const double top = totalsTop + 67 + (finished ? 25 : 0);

    // Starts at 1 and ends 11 below the frame's top edge, so the frame, inserted later, lies over
    // its lower rounded corners.
    auto board = app.display.newRoundedRect(0, 0, gameWidth(app) - 30, top + 10, 10, cl_contentBG);
    board->place(Anchor::TopCenter, centerX(app), 1);
    content.insert(0, board);
    auto frame = content.insert(
        scaleWidthTo(app.display.newImage("images/matchstat_frame_bottom.png"), gameWidth(app)));
    frame->place(Anchor::TopLeft, 0, top);
    auto filler = content.insert(app.display.newRect(0, 0, gameWidth(app), 50, cl_matchframe_bottom));
    // Overlaps the frame by 1, so that no seam shows between them.
    filler->place(Anchor::TopLeft, 0, top + frame->contentHeight() - 1);

    const ButtonLine line{app, content, frame->xScale};
    if (finished) addRematchAndBonus(app, line, record, top - 9);
    addPlayOrDone(app, line, move, top + 9);
    addChatAndBlock(app, line, record, top + 9);

    if (record.match.chat.empty()) return;
    auto chat = content.insert(chatPanel(app, record.match, columns.right.id));
    // Must read the filler's height before the next line changes it. With a chat 82 high, the
    // panel starts 50 below the filler's top, and the filler then grows to 50 + 82 + 14 = 146.
    chat->y = filler->y + filler->height();
    filler->setHeight(filler->height() + chat->height() + 14);
}

} // namespace

Ref<PageGroup> matchsummary(App& app, const PageParams& params) {
    // Without a player record there is nothing to build; the client is reset and the answer is
    // empty.
    if (!app.user.info) {
        user::clientReset(app);
        return {};
    }
    const auto record = findMatch(app, params.match_id.value_or(""));
    if (!record) return giveUp(app, "Match not found");
    if (params.florish) playSound(app, "sounds/jumble stat screen.mp3", 0.5);

    ListPage list(app);
    const Columns columns = columnsOf(*app.user.info, *record);
    const double totalsTop = addScoreboard(app, *list.content, *record, columns);
    addFooter(app, *list.content, *record, columns, totalsTop);
    auto page = list.finish({.top = 52, .bottom = 40, .button_bar = false});
    if (params.just_completed) page->insert(confetti(app));
    return page;
}

} // namespace glyph::matches
