/*
 * Builds a modal card over the game and hands the player's choice back to the caller. `showSheet`
 * puts a group holding a dim screen and the card into the display's overlay; the card stacks its
 * notice, texts, body and buttons through a `Column`, whose running `bottom` also gives the card
 * its height. A tapped button removes the group first and then queues its action on the engine's
 * timers, so the action may itself open another sheet.
 */
#include "desktop/services/sheet.hpp"

#include "desktop/services/style.hpp"
#include "desktop/services/utf8.hpp"
#include "engine/services/native_widgets.hpp"

namespace glyph::desktop {
namespace {

constexpr double padding = 16;
constexpr double gap = 10;
constexpr double buttonHeight = 38;

/// Stacks objects downwards from y 0, centred on x 0.
struct Column {
    Ref<Group> group;
    // One gap below the last object, or the starting margin while the column is empty.
    double bottom = 0;

    void add(const Ref<Object>& object) {
        group->insert(object)->place(Anchor::TopCenter, 0, bottom);
        bottom += object->contentHeight() + gap;
    }
};

Ref<Text> paragraph(Display& display, const std::string& text, std::string_view font, double size,
                    Color color) {
    // The text of an alert may come from outside, in any length.
    constexpr std::size_t mostCharacters = 400;
    constexpr double tallest = 220;
    const std::string whole = utf8::printable(text);
    // The limit counts characters, not bytes, so the cut cannot fall inside a multi-byte one. The
    // view points into `whole`, which therefore has to be a named string.
    std::string shown(utf8::firstCharacters(whole, mostCharacters));
    if (shown.size() < whole.size()) shown += "…";

    auto label = display.newText(
        shown, 0, 0,
        {.font = std::string(font), .size = size, .width = sheetBodyWidth, .align = Align::center});
    label->fill = color;
    // Line feeds and wrapping can make even a text within the character limit too tall, hence this
    // second bound on the box.
    if (label->height() > tallest) label->boxHeight = tallest;
    return label;
}

Ref<Group> noticeBand(Display& display, const std::string& text) {
    auto band = display.newGroup();
    auto label = display.newText(text, 0, 0, {.font = std::string(systemFontBold), .size = 10});
    label->fill = style::ink;
    // Ten units of room on either side of the label; the corner radius is half the height, which
    // makes the ends round. The band goes in before the label to lie behind it.
    band->insert(display.newRoundedRect(0, 0, label->width() + 20, 20, 10, style::caution));
    band->insert(label);
    return band;
}

Ref<Group> button(Engine& engine, const Ref<Group>& root, const SheetButton& source, double width) {
    Display& display = engine.display;
    auto group = display.newGroup();
    const Color face = source.primary ? style::accent : style::quiet;
    auto plate = group->insert(display.newRoundedRect(0, 0, width, buttonHeight, 9, face));
    auto label =
        group->insert(display.newText(source.label, 0, 0, {.font = std::string(systemFontBold), .size = 14}));
    label->fill = source.primary ? style::paper : style::ink;
    // Shrinks a long label instead of letting it leave the plate: on a button 111 wide, a label of
    // 120 is scaled by 99 / 120 = 0.825.
    if (label->width() > width - 12) label->setScale((width - 12) / label->width());

    plate->onTouch([plate, face](const TouchEvent& touch) {
        const bool down = touch.phase == Phase::began || touch.phase == Phase::moved;
        const bool over = plate->contentBounds().contains({touch.x, touch.y});
        plate->fill = down && over ? face.times(0.85) : face;
        // With the focus, the plate keeps receiving the touch after it has slid off, so the
        // pressed shade can come and go.
        if (touch.phase == Phase::began) plate->display().setFocus(plate);
        return true;
    });
    // The action is copied, as the `Sheet` it came from need not outlive the call to `showSheet`.
    plate->onTap([&engine, root, action = source.action](const TapEvent&) {
        root->removeSelf();
        if (action) engine.timers.after(0ms, action);
        return true;
    });
    return group;
}

/// Two buttons share a row; any other number stand one above the other.
void addButtons(Engine& engine, const Ref<Group>& root, Column& column,
                const std::vector<SheetButton>& buttons) {
    if (buttons.size() != 2) {
        for (const SheetButton& each : buttons) column.add(button(engine, root, each, sheetBodyWidth));
        return;
    }
    // (232 - 10) / 2 = 111 for each button, which puts the second one at x 121.
    const double width = (sheetBodyWidth - gap) / 2;
    auto row = engine.display.newGroup();
    row->insert(button(engine, root, buttons[0], width));
    row->insert(button(engine, root, buttons[1], width))->x = width + gap;
    column.add(row);
}

Ref<Group> card(Engine& engine, const Ref<Group>& root, const Sheet& sheet) {
    Display& display = engine.display;
    Column column{display.newGroup(), padding};
    if (!sheet.notice.empty()) column.add(noticeBand(display, sheet.notice));
    if (!sheet.title.empty()) column.add(paragraph(display, sheet.title, systemFontBold, 17, style::ink));
    if (!sheet.message.empty()) column.add(paragraph(display, sheet.message, systemFont, 12, style::softInk));
    if (sheet.body) column.add(sheet.body);
    column.bottom += 4;
    addButtons(engine, root, column, sheet.buttons);

    // Takes back the gap after the last object and adds the lower margin. With a title 20 high and
    // one row of buttons, `bottom` runs 16, 46, 50, 98, and the height is 98 - 10 + 16 = 104.
    const double height = column.bottom - gap + padding;
    // The height is known only now, so the paper is added last but at index 0, behind the content.
    // Its centre at half the height makes it start at y 0, where the column starts.
    column.group->insert(
        0, display.newRoundedRect(0, height / 2, sheetBodyWidth + 2 * padding, height, 16, style::paper));
    return column.group;
}

} // namespace

void showSheet(Engine& engine, const Sheet& sheet) {
    // A native text field would otherwise go on taking keys behind the sheet.
    if (engine.services.native) engine.services.native->setKeyboardFocus({});
    Display& display = engine.display;
    auto root = display.overlay()->insert(display.newGroup());
    root->insert(display.newScreenRect(style::dim));
    root->swallowInput();

    auto front = root->insert(card(engine, root, sheet));
    front->place(Anchor::Center, display.content.width / 2, display.content.height / 2);
    // A card too tall for the screen is shrunk to leave a margin above and below: 560 high on a
    // content height of 480 gives 448 / 560 = 0.8. A smaller card is never enlarged. It starts at
    // 94% of this scale and grows to it.
    const double scale = std::min(1.0, (display.content.height - 2 * padding) / front->height());
    front->setScale(0.94 * scale);
    engine.animations.to(front, {.time = 140ms, .scale = scale, .easing = Easing::outQuad});
}

} // namespace glyph::desktop
