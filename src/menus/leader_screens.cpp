/*
 * Shows the list of leaderboard kinds and, for the chosen one, its ranking. Both screens are built
 * in two passes: the first sends a request and returns a waiting page, and a later one draws from
 * `params.result`. The chosen kind and range live in the app state, so a tap on either saves it
 * there and opens `leaders` anew, which starts with a fresh request. Turning pages goes another
 * way: it sends a query with an offset straight from the current screen.
 */
#include "account/pictures.hpp"
#include "account/player_actions.hpp"
#include "frame/buttons.hpp"
#include "frame/format.hpp"
#include "frame/pages.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"
#include "kit/action_item.hpp"
#include "menus/avatars.hpp"
#include "menus/list_page.hpp"
#include "menus/names.hpp"
#include "menus/screens.hpp"

namespace glyph::menus {
namespace {

// The step by which the paging buttons move the offset.
constexpr int pageLength = 50;

struct Range {
    // Compared with `dayrange` in the scores, and kept as `last_leader_range`.
    const char* key;
    const char* button;
    const char* best;
};

constexpr Range ranges[] = {
    {"day", "Day", "Day: "}, {"week", "Week", "Week: "}, {"alltime", "Alltime", "All Time: "}};

// Attached to the app, and so shared by both screens and kept from one pass to the next.
struct LeaderFetch {
    bool asked = false;
};

/// The reply to a first pass is shown as it is: asking again for what it lacks would never end.
bool isFirstPass(App& app, const PageParams& params, const Json& needed) {
    bool& asked = app.attached<LeaderFetch>().asked;
    // Opened without a call's reply, the screen asks. A reply that lacks the data makes it ask
    // too, unless the pass before had just asked: then `asked` falls back to false and the screen
    // is drawn with what there is.
    asked = !params.api_call || (needed.is_null() && !asked);
    return asked;
}

/// "You: Week: 1,200  All Time: 3,400  "; empty without any score.
std::string bestsLine(const Json& bests, const std::string& kind) {
    std::string line;
    // The table sets the order, whatever order the scores arrive in; a range without a score is
    // left out.
    for (const Range& range : ranges) {
        std::optional<double> score;
        // The loop runs to its end, so of two scores for the same range the later one counts.
        for (const Json& best : elements(bests))
            if (memberText(best, "name") == kind && memberText(best, "dayrange") == range.key)
                score = asNumber(member(best, "score"));
        if (score) line += range.best + number_format(*score) + "  ";
    }
    return line.empty() ? line : "You: " + line;
}

void addKinds(App& app, ListPage& list, const Json& kinds, const Json& bests) {
    // Counts down to 0 on the last kind, which is then marked as the bottom row.
    int left = count(kinds);
    for (const auto& entry : kinds.items()) {
        const auto choose = [&app, kind = entry.key()] {
            // Stored before the change of screen, because `leaders` falls back to its default when
            // no kind is set.
            app.appstate.last_leader_type = kind;
            appstate::Save(app);
            GamePages::ChangePage(app, "leaders");
        };
        list.addRow(asText(entry.value()).value_or(entry.key()), {.text_x_offset = -20,
                                                                  .top_item = true,
                                                                  .bottom_item = --left == 0,
                                                                  .sub_tag = bestsLine(bests, entry.key()),
                                                                  .tap = choose});
    }
}

struct BoxButton {
    std::string label;
    double left, width;
    Paint fill = cl_light_gradient_clear;
    Color ink = cl_black;
    Task tap;
};

Ref<Text> boldLabel(App& app, const std::string& text, double x, double y, Color ink = cl_black) {
    return centerText(app, text, x, y, 15, {.color = ink, .font = std::string(systemFont), .bold = true});
}

/// On a panel 50 high whose top is at the running y.
void addBoxButton(App& app, ListPage& list, const BoxButton& button) {
    // Rectangles are placed by their centre: left 19 and width 93 give 65.5.
    const double x = button.left + button.width / 2;
    auto box = list.content->insert(app.display.newRect(x, list.y + 25, button.width, 48, button.fill));
    box->setStroke(1, cl_grey);
    makeTapable(box, button.tap);
    list.content->insert(boldLabel(app, button.label, x, list.y + 25, button.ink));
}

void addRangeSwitch(App& app, ListPage& list) {
    const bool tabbed = app.game_config.layout_version == 2;
    list.addTab("Range");
    list.addPanel(50);
    if (!tabbed) list.content->insert(boldLabel(app, "Range:", 20, 25))->setAnchor(Anchor::CenterLeft);

    // Three buttons with gaps of 1: they start at 19, 113 and 207 in the tabbed layout, and at 90,
    // 161 and 232 in the other.
    double left = tabbed ? 19 : 90;
    for (const Range& range : ranges) {
        BoxButton button{range.button, left, tabbed ? 93.0 : 70.0};
        // The range in use is marked by its fill and gets no action.
        if (app.appstate.last_leader_range == range.key)
            button.fill = cl_light_gradient;
        else
            button.tap = [&app, key = range.key] {
                app.appstate.last_leader_range = key;
                appstate::Save(app);
                GamePages::ChangePage(app, "leaders");
            };
        addBoxButton(app, list, button);
        left += button.width + 1;
    }
}

void addRanking(App& app, ListPage& list, const Json& result, int offset) {
    const auto entries = elements(member(result, "leaders"));
    const auto self = user::ownId(app);
    list.y = 60;
    // A page past the last row has no panel: one of no height would show as a stray rim.
    if (!entries.empty())
        list.addPanel((app.game_config.layout_version == 2 ? 68 : 58) * count(entries))->alpha = 0.9;
    list.y -= 8;

    int rank = 0;
    for (const Json& entry : entries) {
        const std::string id = memberText(entry, "user_id");
        const Json& player = member(member(result, "userhash"), id);
        if (!player.is_object()) continue;
        const std::string kind =
            shortened(memberText(member(result, "leadertypes"), memberText(entry, "name")));
        // The fields are initialised in the order written, so `++rank` has already run when
        // `sub_tag` reads it. At an offset of 50, the first row shows 51.
        ActionItemOptions row{.icon = GameUtils::GetFBIcon(app, socialIdText(member(player, "facebook_id"))),
                              .top_item = true,
                              .bottom_item = ++rank == count(entries),
                              .tag_line =
                                  kind + " - " + number_format(asNumber(member(entry, "score")).value_or(0)),
                              .sub_tag = number_format(rank + offset)};
        if (id == self) {
            row.bg_color = cl_goodbuttonbg;
            row.text_color = cl_goodbuttontext;
        }
        list.addRow(id == self ? "You" : memberText(player, "username"), row, 8, 60);
    }
}

void addPaging(App& app, ListPage& list, int offset) {
    const auto turnBy = [&app](int rows) -> Task {
        return [&app, rows] {
            // The offset is read at the tap, not when the button is made. From 0, Previous gives
            // -50 and stops here; from 50, More asks for 100.
            const int first = app.globalRegistry.current_page_params.offset + rows;
            if (first < 0) return;
            user::getLeaders(
                app, LeaderQuery{app.appstate.last_leader_type, app.appstate.last_leader_range, first});
        };
    };
    list.y += 20;
    list.addPanel(50);
    BoxButton previous{.label = "Previous", .left = 20, .width = 140, .tap = turnBy(-pageLength)};
    if (offset == 0) {
        // Only the look changes; the tap stays, and `turnBy` ignores it.
        previous.fill = Color::from255(250, 250, 250);
        previous.ink = cl_grey;
    }
    addBoxButton(app, list, previous);
    addBoxButton(app, list, {.label = "More", .left = 161, .width = 140, .tap = turnBy(pageLength)});
}

} // namespace

Ref<PageGroup> leadertypes(App& app, const PageParams& params) {
    const Json& bests = member(params.result, "bests");
    if (isFirstPass(app, params, bests)) {
        auto page = waitingPage(app);
        user::getLeadertypes(app);
        return page;
    }
    const Json& sent = member(params.result, "leadertypes");
    // Anything but an object becomes an empty one, so an odd reply gives an empty list.
    const Json kinds = sent.is_object() ? sent : Json::object();

    ListPage list(app, 0);
    list.addTab("Hall of Fame");
    list.addPanel(59 * count(kinds));
    list.y = -4;
    addKinds(app, list, kinds, bests);
    return list.finish({.menu_music = false});
}

Ref<PageGroup> leaders(App& app, const PageParams& params) {
    AppState& state = app.appstate;
    // Settled before either pass, as the range switch compares against the range and the paging
    // sends both on.
    if (!state.last_leader_type) state.last_leader_type = "match_wins";
    if (!state.last_leader_range) state.last_leader_range = "week";
    if (isFirstPass(app, params, params.result)) {
        auto page = waitingPage(app);
        user::getLeaders(app);
        return page;
    }

    ListPage list(app, 0);
    addRangeSwitch(app, list);
    addRanking(app, list, params.result, params.offset);
    addPaging(app, list, params.offset);
    return list.finish({.menu_music = false});
}

} // namespace glyph::menus
