/*
 * Builds small display pieces for screens: labelled rows, captioned arrows, separators, tiny stars
 * and a star burst. GetTextItemRow lays a row out in layers, the background first, then the texts,
 * then the icons, so that later pieces lie over earlier ones. The builders hand back what they
 * made and keep no reference to it. Starburst alone runs animations, and it removes its picture
 * itself when they end.
 */
#include "kit/widgets.hpp"

#include "frame/display_utils.hpp"
#include "frame/text.hpp"
#include "frame/word_wrap.hpp"

namespace glyph {
namespace {

Color randomColor(Random& random) {
    const auto component = [&random] { return random.between(0, 100) / 100.0; };
    return {component(), component(), component()};
}

void addRowTexts(App& app, const Ref<Group>& row, const std::string& label, const TextRowOptions& options) {
    // Tests that a value is given, not that it is true: with false, the label still starts at 40 +
    // 15 = 55, in line with rows that show a trophy.
    const double indent = options.complete_achievement ? 15 : 0;
    const LabelStyle style{.color = cl_infotext, .maxWidth = 300};
    // A wrapped label hangs from a fixed y, while a single line follows the row's middle and moves
    // up for a subtitle: at height 41 it stands at 20 - 7 = 13 instead of 19.
    if (options.wrapped_label)
        row->insert(util::wrappedText(app, label, 38, {.size = 13, .color = cl_infotext}))
            ->place(Anchor::TopLeft, indent, -10);
    else
        row->insert(leftText(app, label, 40 + indent, (options.height - 1) / 2 - (options.subtitle ? 7 : 1),
                             14, style));
    if (options.subtitle)
        row->insert(leftText(app, *options.subtitle, 43 + indent, options.height - 5, 10, style))
            ->setAnchor(Anchor::BottomLeft);
}

void addRowMarks(App& app, const Ref<TextItemRow>& row, const TextRowOptions& options) {
    const double middle = (options.height - 1) / 2;
    if (options.unread) row->insert(app.display.newImage("images/icons/unread.png"))->place(25, middle);
    if (options.complete_achievement == true) {
        auto trophy = row->insert(app.display.newImage("images/icons/achievements_icon.png"));
        // Only shrinks: in a row 40 high, a taller trophy is cut to 35 and a lower one keeps its
        // size.
        if (trophy->height() > options.height) scaleHeightTo(trophy, options.height - 5);
        trophy->place(Anchor::CenterLeft, 15, middle);
        row->background->alpha = 0.8;
    }
    if (options.alert)
        row->insert(rightText(app, *options.alert, gameWidth(app) - 50, middle, 11, {.color = cl_badthings}));
    if (!options.hide_button)
        row->insert(app.display.newImage("images/forward.png"))
            ->place(Anchor::CenterRight, gameWidth(app) - 20, middle);
}

} // namespace

void Starburst::starburst(double atX, double atY, std::optional<Color> color, bool counterClockwise) {
    // With the group at its parent's origin, the star's coordinates are the parent's too.
    place(0, 0);
    auto stars = insert(app_.display.newImage("images/wheel_stars_yellow.png"));
    stars->fill = color ? color->opaque() : randomColor(app_.random);
    stars->place(atX, atY);
    stars->setScale(0.01);
    app_.animations.to(
        stars,
        {.time = 1500ms, .scale = 1.5, .rotation = counterClockwise ? -160 : 160, .easing = Easing::inExpo});
    // The fade starts 100 ms before the growth ends and finishes at 1600 ms. The callback holds
    // its own reference to the picture and removes only that, so the group can burst again.
    app_.animations.to(
        stars, {.time = 200ms, .delay = 1400ms, .alpha = 0, .onComplete = [stars] { killGroup(stars); }});
}

namespace GameUtils {

Ref<Rect> GetBreak(App& app, double x, double y, double width, double height, Color color) {
    return app.display.newRect(x, y, width, height, color);
}

// Runs from hard to easy. The first three names need exactly 1, 2 or 3; the later ones cover
// ranges, so 5.9 is still "Average", 6 is "Relatively Easy" and 10 is "Very Easy".
std::string TranslateDifficulty(double difficulty) {
    if (difficulty == 1) return "Very Difficult";
    if (difficulty == 2) return "Difficult";
    if (difficulty == 3) return "Somewhat Difficult";
    if (difficulty < 6) return "Average";
    return difficulty < 10 ? "Relatively Easy" : "Very Easy";
}

Ref<Group> GetArrowGroup(App& app, const std::string& text, int arrowSize, const ArrowOptions& options) {
    const bool left = options.direction == ArrowDirection::left;
    auto callout = app.display.newGroup();
    auto arrow = callout->insert(app.display.newImage("images/arrow_" + std::to_string(arrowSize) + ".png"));
    // Turns the picture, not the group, so the caption stays upright.
    if (left) arrow->rotation = 180;

    // Measured from the arrow's top edge: at arrow size 70 and text size 9 it is 18.2, or 20.3 for
    // a text of more than 13 bytes. Subtracting half the arrow's height makes it relative to the
    // centre.
    const double belowTop = (text.size() > 13 ? 0.29 : 0.26) * arrowSize * options.size / 9;
    auto caption = callout->insert(centerText(app, text, (left ? 0.12 : -0.07) * arrowSize,
                                              belowTop - arrow->height() / 2, options.size,
                                              {.color = cl_white, .width = 0.64 * arrowSize}));
    caption->align = Align::center;
    return callout;
}

Ref<TextItemRow> GetTextItemRow(App& app, const std::string& label, const TextRowOptions& options) {
    auto row = app.display.newGroup<TextItemRow>();
    row->background = row->insert(app.display.newRect(0, 0, gameWidth(app) - 20, options.height - 1));
    row->background->place(Anchor::TopLeft, 10, 0);
    if (options.stroke) row->background->setStroke(1, cl_rowstroke);
    // Writes to the background, which must be set by now.
    row->deactivate();
    addRowTexts(app, row, label, options);
    addRowMarks(app, row, options);
    return row;
}

Ref<Starburst> GetStarburst(App& app) {
    return app.display.make<Starburst>(app);
}

Ref<Image> GetTinyStar(App& app, Color color) {
    auto star = app.display.newImage("images/star_tiny.png");
    star->setAnchor(Anchor::TopLeft);
    star->fill = color.opaque();
    star->alpha = color.a;
    return star;
}

Ref<Group> GetUserDecorations(App& app, int count) {
    constexpr std::pair<int, Color> ranks[] = {
        {0, cl_white},   {5, cl_blue},     {15, cl_orange},  {40, cl_pink},         {80, cl_red},
        {125, cl_green}, {250, cl_purple}, {500, cl_yellow}, {1000, cl_dark_green}, {2000, cl_dark_blue}};
    auto stars = app.display.newGroup();
    double left = 0;
    for (const auto& [threshold, color] : ranks) {
        // Stopping here relies on ascending thresholds. A count of 20 passes 0, 5 and 15 and gets
        // three stars, at 0, 12 and 24; a count of 0 gets an empty group.
        if (count <= threshold) break;
        stars->insert(GetTinyStar(app, color))->place(left, 0);
        left += 12;
    }
    return stars;
}

} // namespace GameUtils
} // namespace glyph
