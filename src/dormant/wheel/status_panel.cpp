/*
 * Builds the panel that shows busts, spins or time, coins, points and messages. GetStatusPanel
 * draws the ground, adds the limits that the level's setup asks for, and records the changing
 * texts in the panel and the current WheelTurn, where the spin code finds them. Storing the panel
 * itself as the turn's status_panel is left to the caller. Building it again on a timed level
 * starts the countdown from the full time.
 */
#include "dormant/wheel/status_panel.hpp"

#include "account/lives.hpp"
#include "dormant/wheel/style.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "saga/progress.hpp"

namespace glyph {
namespace wheel {
namespace {

constexpr double panelHeight = 60, cellHeight = 30, textLeft = 7, secondLine = 22;

// Shows a new message by wiping. The text changes at once under a black strip, whose left edge
// then moves right and uncovers it; at half way on a width of 320 the strip covers 160 to 320. The
// label must be set before change is called. The strip is removed before on_done runs.
class WipingLine : public MessageLine {
public:
    explicit WipingLine(App& app) : app_(app) {}

    Ref<Text> label;

    void change(const std::string& text, Color color, Task on_done) override {
        const double width = gameWidth(app_);
        changeText(app_, label, text, {.size = 16, .maxWidth = width});
        label->fill = color;
        const auto strip = insert(app_.display.newRect(0, 0, width, 24, cl_black));
        strip->setAnchor(Anchor::CenterLeft);
        const auto finish = [strip, done = game::duringLevel(app_, std::move(on_done))] {
            killGroup(strip);
            done();
        };
        // It narrows as it slides, so that it never reaches past the panel.
        app_.animations.to(strip, {.time = 800ms, .x = width, .width = 0, .onComplete = finish});
    }

private:
    App& app_;
};

// Falls back to `otherwise` both without player info and when the stored value is no integer.
int playerNumber(const App& app, std::string_view key, int otherwise = 0) {
    return app.user.info ? asInt((*app.user.info)[key]).value_or(otherwise) : otherwise;
}

void addGround(App& app, const Ref<Group>& panel) {
    const auto addRect = [&](double x, double y, double width, double height, Color color) {
        panel->insert(app.display.newRect(0, 0, width, height, color))->place(Anchor::TopLeft, x, y);
    };
    addRect(0, 0, gameWidth(app), panelHeight, cl_black);
    for (const double y : {0.0, cellHeight, panelHeight - 1}) addRect(0, y, gameWidth(app), 1, cl_dark_grey);
    // The upright lines stop at the upper half, which they split into three cells; the lower half
    // stays whole for the message.
    for (const double x : {100, 200}) addRect(x, 0, 1, cellHeight, cl_dark_grey);
}

Ref<Text> addGoldText(App& app, const Ref<Group>& panel, const std::string& text, double x, double y) {
    return panel->insert(leftText(app, text, x, y, 11, rounded(cl_gold)));
}

// The player's stored count wins over the level's maximum. It is copied into the game data, from
// which countSpin later counts down and rewrites this same label.
void addSpins(App& app, const Ref<Group>& panel, int spins_max) {
    const int spins = playerNumber(app, "spins", spins_max);
    game::gamedata(app).spins = spins;
    game::wheelTurn(app).spins_indicator =
        addGoldText(app, panel, "Spins: " + number_format(spins), textLeft, secondLine);
}

void addCountdown(App& app, const Ref<Group>& panel, int seconds) {
    // Caption and clock are separate texts, so each second only the clock is rewritten and the
    // caption stays put.
    const auto caption = addGoldText(app, panel, "Time: ", textLeft, secondLine);
    const auto clock = addGoldText(app, panel, prettyTime(seconds, TimeFormat::stopwatch),
                                   textLeft + caption->width(), secondLine);
    const Task timeUp = game::duringLevel(app, [&app] { user::gameTurnResult(app, TurnOutcome::lost); });
    game::levelClock(app).cancel();
    app.globalRegistry.page_timers["gameCountdown"] = app.timers.repeat(1s, seconds, [=](int elapsed) {
        if (clock) clock->text = prettyTime(seconds - elapsed, TimeFormat::stopwatch);
        // With 90 seconds, the tick at 30 shows 60 left and the tick at 90 loses the turn. This
        // does not depend on the clock text still being there.
        if (elapsed == seconds) timeUp();
    });
}

void addLimits(App& app, const Ref<Group>& panel) {
    const auto limits = saga::currentScenario(app).phrase_constraints;
    const bool countsSpins = GameUtils::HasGameSetup(app, "spins");
    // An empty optional compares as less than 0, so an absent limit makes this false and the
    // dereference below is reached only with a value.
    const bool timed = GameUtils::HasGameSetup(app, "timer") && limits.time_max > 0;
    // Busts move up to 9 when a second line follows at 22; alone they sit at 15, the middle of the
    // cell.
    game::wheelTurn(app).busts_indicator =
        addGoldText(app, panel, "Busts: " + number_format(playerNumber(app, "busts")), textLeft,
                    countsSpins || timed ? 9 : 15);
    if (countsSpins) addSpins(app, panel, limits.spins_max.value_or(0));
    if (timed) addCountdown(app, panel, *limits.time_max);
}

Ref<MessageLine> messageLine(App& app) {
    auto line = app.display.make<WipingLine>(app);
    line->label = line->insert(centerText(app, "", centerX(app), 0, 16));
    // The middle of the lower half: (30 + 60) / 2 = 45.
    line->y = (cellHeight + panelHeight) / 2;
    return line;
}

} // namespace
} // namespace wheel

Ref<StatusPanel> GameUtils::GetStatusPanel(App& app) {
    using namespace wheel;
    WheelTurn& turn = game::wheelTurn(app);
    auto panel = app.display.newGroup<StatusPanel>();
    addGround(app, panel);
    addLimits(app, panel);
    panel->insert(scaleWidthTo(app.display.newImage("images/play_coin.png"), 17))->place(128, 15.5);
    panel->coins_value = panel->insert(
        leftText(app, number_format(playerNumber(app, "coins")), 142, 15.5, 15, rounded(cl_orange, 50)));
    turn.current_cash_val = panel->insert(rightText(app, number_format(user::getCurrentWinnings(app)),
                                                    gameWidth(app) - 20, 15.5, 15, rounded(cl_green, 100)));
    turn.current_message = panel->insert(messageLine(app));
    return panel;
}

} // namespace glyph
