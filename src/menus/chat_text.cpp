/*
 * Lays out a match's chat as one group, in the order in which the messages are stored. A running
 * offset is carried down the loop: each message adds its text, its footnotes and a dividing line,
 * and pushes the next one down by the height of its own text. The author decides side and colour,
 * so `secondPlayer` is settled once before the loop.
 */
#include "menus/chat_text.hpp"

#include "account/match_record.hpp"
#include "account/player_actions.hpp"
#include "frame/device.hpp"
#include "frame/format.hpp"
#include "frame/text.hpp"
#include "frame/word_wrap.hpp"
#include "kit/widgets.hpp"
#include "menus/names.hpp"

namespace glyph {
namespace {

// The opponent when the player is the match's first user, and otherwise the player.
std::optional<std::string> secondPlayer(const App& app, const MatchRecord& record) {
    const auto player = user::ownId(app);
    return record.match.user_id1 == player ? asText(member(record.opponent_user, "id")) : player;
}

Ref<Group> messageText(App& app, const std::string& text, bool atRight, double width, double top) {
    auto block = util::wrappedText(app, text, 30,
                                   {.size = 12,
                                    .font = app.game_config.text_font,
                                    .color = atRight ? cl_gold : cl_light_blue,
                                    .align = atRight ? Align::right : Align::left});
    // A word too long for a line is not broken.
    if (block->width() > width - 10) block->xScale = (width - 10) / block->width();
    // At most the x scale was changed above, so the block keeps the height from which the caller
    // works out the next offset. At a width of 270, a block 325 wide is squeezed to 0.8.
    block->place(atRight ? Anchor::TopRight : Anchor::TopLeft, atRight ? width - 5 : 5, top);
    return block;
}

void addFootnotes(App& app, Group& lines, const MatchChatMessage& message, double width, double y) {
    if (message.created) {
        const double age = floor0(static_cast<double>(adjusted_os_time(app) - *message.created));
        lines.insert(leftText(app, prettyTimeLong(age, true), 15, y, 10, {.color = cl_light_grey}));
    }
    if (!message.game_str) return;
    // Only the second field is used: `a:b:c` gives `b`, and a string without a colon gives an
    // empty label.
    const auto fields = explode(':', *message.game_str);
    const std::string game = fields.size() > 1 ? shortened(fields[1]) : "";
    lines.insert(rightText(app, game, width - 5, y, 9, {.color = cl_light_grey}))->alpha = 0.8;
}

} // namespace

ChatText GameUtils::GetChatText(App& app, const MatchRecord& record) {
    const double width = gameWidth(app) - 50;
    const auto second = secondPlayer(app, record);
    const auto& chat = record.match.chat;

    auto lines = app.display.newGroup();
    // The clear strip gives the group its full width even when the chat is empty or its lines are
    // short.
    lines->insert(app.display.newRect(width / 2, 0, width, 1, {0, 0, 0, 0}));
    double offset = 0;
    for (const MatchChatMessage& message : chat) {
        const auto text =
            lines->insert(messageText(app, message.msg, message.user_id == second, width, offset - 12));
        addFootnotes(app, *lines, message, width, offset + text->height() - 5);
        offset += text->height() + 7;
        lines->insert(GetBreak(app, width / 2, offset, width, 1, cl_white.withAlpha(0.08)));
    }
    return {lines, chat.empty() ? std::nullopt : std::optional(chat.front().user_id)};
}

} // namespace glyph
