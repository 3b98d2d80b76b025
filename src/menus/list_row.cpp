/*
 * Builds one row of a menu list from its options and a look. The defaults are worked out first,
 * then the ground, the icon and the texts are laid down. The icon's drawn width becomes the indent
 * from which the texts are placed, so it has to be known before them. An option that rotates adds
 * a second object which alternates with the first. A tap is checked against the bounds of the
 * clear rectangle that the ground step returns.
 */
#include "menus/list_row.hpp"

#include "frame/buttons.hpp"
#include "frame/display_utils.hpp"
#include "frame/sound.hpp"
#include "frame/text.hpp"
#include "kit/action_item.hpp"
#include "kit/effects.hpp"
#include "kit/widgets.hpp"
#include "menus/names.hpp"

namespace glyph {
namespace {

// Both limits are in bytes and include the three dots: a label of 40 bytes is cut with a limit of
// 33 before the dots are added.
constexpr std::size_t longestLabel = 36;
constexpr std::size_t longestTag = 60;

/// The options with their defaults worked out.
struct RowMeasures {
    double width, height;
    double textSize, labelY;
    /// The icon's drawn width.
    double indent = 0;
};

// A size in the options wins over the look's, and that over half the image size. An image size of
// 40 with nothing else set gives a height of 60, text of 20 and a label at 30. A tag line lifts
// the label to 22, and a sub tag as well to 18, to make room below.
RowMeasures measure(const App& app, const ActionItemOptions& options, const ListRowLook& look) {
    const double height = options.height.value_or(options.image_size + 20);
    return {.width = options.width.value_or(gameWidth(app) - 20),
            .height = height,
            .textSize = options.text_size.value_or(look.text_size.value_or(options.image_size / 2)),
            .labelY = options.vert_offset.value_or(height / 2) - (options.tag_line ? 8 : 0) -
                      (options.sub_tag ? 4 : 0)};
}

/// Returns the clear rectangle that is the row's tap area.
Ref<Rect> addGround(App& app, Group& row, const ActionItemOptions& options, const RowMeasures& at) {
    // In a row 300 wide the line is 240 wide and ends at 293, so it stops short of both rims.
    if (!options.remove_top_br)
        row.insert(GameUtils::GetBreak(app, 0, 0, at.width - 60))->place(Anchor::TopRight, at.width - 7, 0);
    // Two less than the row's height: in a row 60 high it reaches from 1 to 59.
    auto area =
        row.insert(app.display.newRect(at.width / 2, at.height / 2, at.width, at.height - 2, {0, 0, 0, 0}));
    if (options.show_gloss) {
        auto gloss = row.insert(scaleHeightTo(app.display.newImage("images/button_gradient.png"), at.height));
        // The row's width serves as the scale factor itself, so the gloss fits the row exactly
        // when its image is one unit wide.
        gloss->xScale = at.width;
        gloss->place(Anchor::TopLeft, 0, 0);
    }
    return area;
}

// Takes either an image path or a finished object, and returns an empty handle when there is
// neither. Larger icons are scaled down in proportion, while smaller ones keep their size.
Ref<Object> addIcon(App& app, Group& row, const ActionIcon& source, double largest, double y) {
    Ref<Object> icon;
    if (const auto* path = std::get_if<std::string>(&source)) icon = app.display.newImage(*path);
    if (const auto* object = std::get_if<Ref<Object>>(&source)) icon = *object;
    if (!icon) return {};
    if (const double height = icon->contentHeight(); height > largest)
        scaleBy(*icon, largest / height, largest / height);
    row.insert(icon)->place(Anchor::CenterLeft, 10, y);
    return icon;
}

void takeTurns(App& app, const Ref<Object>& first, const Ref<Object>& second) {
    // Hidden from the start, or both would show on top of each other until the first change.
    second->alpha = 0;
    EffectUtils::AlternateObjects(app, first, second);
}

/// The estimate by which labels shrink is far too wide for small letters, and would leave a long tag
/// unreadable in a half-empty row.
void keepLegible(Text& tag, double room) {
    constexpr double legible = 9;
    if (tag.size >= legible) return;
    // Grows the tag to fill its room, but not past 9 and never below its present size. At size 5
    // and 100 wide, a room of 150 gives 7, and a room of 250 would give 12 and is held at 9. The
    // early return also keeps the bounds of the clamp in order.
    tag.size = std::clamp(std::floor(tag.size * room / tag.width()), tag.size, legible);
}

void addTexts(App& app, Group& row, const std::string& text, const ActionItemOptions& options,
              const RowMeasures& at, const ListRowLook& look) {
    // An icon 40 wide stands from 10 to 50 and puts the label at 68; without an icon it starts at
    // 28.
    const double left = at.indent + options.text_x_offset + 28;
    const double room = at.width - at.indent;
    const double baseline = at.height - 12;
    const auto label = row.insert(leftText(app, shortened(text, longestLabel), left, at.labelY, at.textSize,
                                           {.color = look.text_color,
                                            .font = look.font,
                                            .maxWidth = room - options.text_padding - 20,
                                            .embossed = true}));
    if (options.rotate_text)
        takeTurns(app, label,
                  row.insert(centerText(
                      app, *options.rotate_text, (at.width + at.indent) / 2, at.labelY, at.textSize,
                      {.color = look.text_color, .maxWidth = room - 20, .embossed = true})));
    if (options.tag_line) {
        const auto tag =
            row.insert(leftText(app, shortened(*options.tag_line, longestTag), 0, 0, 10,
                                {.color = look.text_color, .maxWidth = room - options.text_padding}));
        tag->place(Anchor::BottomLeft, left + 5, baseline);
        keepLegible(*tag, at.width - left - 10);
    }
    if (options.sub_tag) {
        const auto tag = row.insert(rightText(app, *options.sub_tag, 0, 0, 10,
                                              {.color = cl_passivetext, .maxWidth = room, .bold = true}));
        tag->place(Anchor::BottomRight, at.width - 10, baseline);
        keepLegible(*tag, room - 20);
    }
}

} // namespace

Ref<Group> buildListRow(App& app, const std::string& label, const ActionItemOptions& options,
                        const ListRowLook& look) {
    RowMeasures at = measure(app, options, look);
    auto row = app.display.newGroup();
    row->attached<InputMarks>()._is_tapable = true;
    const Ref<Rect> area = addGround(app, *row, options, at);

    if (const auto icon =
            addIcon(app, *row, options.icon, options.image_size, at.height / 2 + options.icon_y_offset)) {
        // Stays 0 without an icon. The width of a rotating second icon is not counted, so a wider
        // one would come closer to the label.
        at.indent = icon->contentWidth();
        if (options.rotate_icon)
            takeTurns(app, icon, addIcon(app, *row, *options.rotate_icon, options.image_size, at.height / 2));
    }
    addTexts(app, *row, label, options, at, look);

    if (options.tap)
        row->onTap([&app, area, tap = options.tap](const TapEvent& event) {
            // Rows overlap at their rims and let a tap go on, so a tap there would work two of them.
            const Bounds bounds = area->contentBounds();
            // The bounds are read at the time of the tap, because scrolling moves the row. The
            // upper edge counts and the lower does not, so two areas that share an edge cannot
            // both take the tap.
            if (event.y < bounds.yMin || event.y >= bounds.yMax) return false;
            playTapSound(app);
            tap();
            return false;
        });
    return row;
}

} // namespace glyph
