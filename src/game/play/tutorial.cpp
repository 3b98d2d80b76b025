/*
 * Leads the player through three overlays drawn one after another into a single group. steps
 * describes them as data, and getRest draws the one at the given index with a button that calls it
 * again for the next. An index past the last step stores that the tutorial was seen and opens the
 * level. The group's origin is the centre of the screen, and every position is relative to that.
 */
#include "game/play/tutorial.hpp"

#include "frame/display_utils.hpp"
#include "frame/text.hpp"
#include "game/level_entry.hpp"
#include "kit/buttons.hpp"

namespace glyph::game {
namespace {

/// Heights are from the centre of the screen.
struct Step {
    std::string headline;
    double headlineY;
    // Empty when the step has a headline only; asideY then goes unused.
    std::string aside;
    double asideY = 0;
    std::string maskFile;
    Point maskAt;
    Point maskScale{1, 1};
    // Goes with the mask picture: the steps with the elliptical mask draw them, the path step does
    // not.
    bool arrows = true;
    std::string button;
    // Has no default, so a step that left it out would get a button of width 0.
    double buttonWidth;
    ButtonColor buttonColor;
    double buttonY = 100;
};

std::array<Step, 3> steps(const App& app) {
    // The upper edge of the screen seen from its centre. With a centre at 240, top + 215 is -25,
    // so the openings stay 215 and 110 below the edge on any screen height.
    const double top = -centerY(app);
    return {{{.headline = "Find this word",
              .headlineY = 30,
              .aside = "How to play...",
              .asideY = -5,
              .maskFile = "images/elipse_mask_arrows.png",
              .maskAt = {0, top + 215},
              .button = "How?",
              .buttonWidth = 100,
              .buttonColor = ButtonColor::cool},
             {.headline = "Hunt and Swipe",
              .headlineY = top + 60,
              .maskFile = "images/path_mask.png",
              .maskAt = {-15, -30},
              .maskScale = {0.8, 0.7},
              .arrows = false,
              .button = "Then?",
              .buttonWidth = 120,
              .buttonColor = ButtonColor::bad,
              .buttonY = 130},
             {.headline = "Find this many",
              .headlineY = -5,
              .aside = "...before you run out of tiles",
              .asideY = 30,
              .maskFile = "images/elipse_mask_arrows.png",
              .maskAt = {-70, top + 110},
              .maskScale = {0.6, 0.6},
              .button = "Got it!",
              .buttonWidth = 150,
              .buttonColor = ButtonColor::good}}};
}

Ref<Rect> shade(App& app, const Step& step) {
    auto layer = app.display.newRect(0, 0, gameWidth(app), gameHeight(app), {0, 0, 0, 0.8});
    // The mask's offset counts from the layer's centre, which is the centre of the screen, so it
    // shares its coordinates with the arrows.
    Mask& mask = layer->setMask(step.maskFile);
    mask.x = step.maskAt.x;
    mask.y = step.maskAt.y;
    mask.xScale = step.maskScale.x;
    mask.yScale = step.maskScale.y;
    return layer;
}

/// Fills the mask's chevrons, which would be lost wherever the screen behind them is dark.
Ref<Image> arrows(App& app, const Step& step) {
    auto image = app.display.newImage("images/tutorial_arrows.png");
    // The lift of 80 shrinks with the mask: 48 at a scale of 0.6. The picture takes one scale for
    // both directions, so a step with arrows needs equal mask scales.
    image->place(step.maskAt.x, step.maskAt.y - 80 * step.maskScale.y);
    image->setScale(step.maskScale.y);
    return image;
}

/// Keeps the letters of the screen from showing through the step's own.
Ref<Rect> textBand(App& app, const Step& step) {
    // The band reaches 30 beyond both lines. Lines at 30 and -5 give a centre of 12.5 and a height
    // of 95; a headline alone gives a height of 60.
    const double secondLine = step.aside.empty() ? step.headlineY : step.asideY;
    return app.display.newRect(0, (step.headlineY + secondLine) / 2, gameWidth(app),
                               std::abs(step.headlineY - secondLine) + 60, cl_black);
}

void endTutorial(App& app) {
    app.appstate.game_state.seen_tutorial = true;
    appstate::Save(app);
    // Opened from a timer, so that the button's tap handler has returned before the screen
    // changes.
    app.globalRegistry.page_timers["end_tutorial"] =
        app.timers.after(10ms, [&app] { openCurrentLevel(app); });
}

void getRest(App& app, const Ref<Group>& tutorial, std::size_t index) {
    const auto all = steps(app);
    // Leaves before the group is cleared, so the last step stays visible until the level opens.
    if (index == all.size()) return endTutorial(app);
    // Refers into the local array, so the button's task keeps only the index and looks up its step
    // afresh.
    const Step& step = all[index];
    const std::string& font = app.game_config.title_font;

    // Removes the previous step, with the button whose tap led here; the group itself is filled
    // again below.
    destroyDisplayGroup(tutorial);
    // Inserted from back to front: the shade, the arrows, the band that hides the screen's
    // letters, then the texts and the button.
    tutorial->insert(shade(app, step));
    if (step.arrows) tutorial->insert(arrows(app, step));
    tutorial->insert(textBand(app, step));
    if (!step.aside.empty())
        tutorial->insert(
            leftText(app, step.aside, -145, step.asideY, 20, {.color = cl_dark_grey, .font = font}));
    tutorial->insert(
        centerText(app, step.headline, 0, step.headlineY, 30, {.color = {0.9, 0.9, 1}, .font = font}));
    const auto next = [&app, tutorial, index] { getRest(app, tutorial, index + 1); };
    auto button = GameUtils::GetButton(app, step.button, step.buttonWidth, 45,
                                       {.color = step.buttonColor, .onTap = next});
    tutorial->insert(button)->place(0, step.buttonY);
}

} // namespace
} // namespace glyph::game

namespace glyph {

Ref<Group> GameUtils::GetTutorial(App& app) {
    auto tutorial = app.display.newGroup();
    tutorial->place(centerX(app), centerY(app));
    game::getRest(app, tutorial, 0);
    return tutorial;
}

} // namespace glyph
