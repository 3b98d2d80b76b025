/*
 * Turns a tutorial's id into the overlay that is laid on a screen. The texts, places and angles
 * are rows of one table; buildOverlay picks the rows with the given id, makes a captioned arrow of
 * each and puts it into the scrolling or the fixed group. The two groups are returned unplaced,
 * and the caller decides where they go.
 */
#include "dormant/tutorials/callouts.hpp"

#include "account/settings_actions.hpp"
#include "frame/buttons.hpp"
#include "frame/text.hpp"
#include "kit/widgets.hpp"

namespace glyph::tutorials {
namespace {

// A `scroll` callout belongs to the content and moves with it where the page has a scroll group; a
// `fixed` one keeps its place on the page.
enum class Layer { scroll, fixed };
using enum Layer;
using enum ArrowDirection;

// One arrow with its caption. Several rows may share an id and then appear together.
struct Callout {
    std::string_view id;
    const char* caption;
    int arrowSize;
    ArrowDirection direction;
    double textSize;
    Layer layer;
    /// Of the arrow's top left corner, about which it then turns.
    Point at;
    double rotation;
};

// The ids must match those in TutorialUtils::GetTutorialIDs letter for letter. Positions are
// relative to the layer's group: offerTutorial puts the fixed one at y 14, so a fixed callout at
// 415 ends up at 429 on the page.
constexpr Callout callouts[] = {
    {"home_1", "Your loot", 70, left, 9, scroll, {220, 210}, -40},
    {"home_1", "Push to see what you can assemble", 120, right, 8, scroll, {30, 205}, -35},
    {"home_2", "More stuff", 70, left, 9, scroll, {240, 185}, -35},
    {"home_2", "Scavenge for More!", 70, left, 8, fixed, {110, 415}, -45},
    {"home_2", "Item info", 70, right, 8, scroll, {207, 260}, 0},
    {"loot_detail", "Items research over time", 120, left, 8, fixed, {145, 305}, 0},
    {"loot_detail", "Higher quality items are stronger", 120, left, 8, fixed, {190, 345}, 0},
    {"loot_detail_2", "Note: Item will become unusable if pushed", 120, right, 8, scroll, {165, 305}, 35},
    {"workbench", "If 'Assemble' is active, push it to assemble", 120, left, 8, fixed, {190, 310}, 35},
    {"arena", "You can fight these guys to steal their loot!", 120, left, 8, scroll, {100, 60}, -25},
    {"arena", "This indicator shows how likely you are to win", 120, left, 8, scroll, {35, 140}, 15},
    {"arena", "Push for more info", 70, left, 8, scroll, {170, 260}, -35},
    {"store", "These things can help", 120, left, 8, scroll, {175, 140}, -30},
    {"stash", "You can only add 100% researched items here", 120, right, 8, scroll, {40, 240}, 30},
    {"opponent_detail_hostile", "It's gonna attack you!", 120, left, 8, scroll, {160, 20}, 30},
    {"opponent_detail", "You can also propose a trade", 120, left, 8, scroll, {90, 70}, 30},
    {"scavenge", "You found this loot by scavenging!", 120, left, 8, scroll, {170, 0}, -15},
    {"scavenge", "Select loot, then push to swap", 120, right, 8, scroll, {20, 195}, 15},
    {"scavenge", "Your loot", 70, left, 9, scroll, {220, 300}, -35},
};

Ref<Group> arrowOf(App& app, const Callout& callout) {
    auto arrow = GameUtils::GetArrowGroup(app, callout.caption, callout.arrowSize,
                                          {.size = callout.textSize, .direction = callout.direction});
    arrow->place(Anchor::TopLeft, callout.at.x, callout.at.y);
    arrow->rotation = callout.rotation;
    return arrow;
}

Ref<Group> skipButton(App& app) {
    auto button = app.display.newGroup();
    button->insert(app.display.newRoundedRect(0, 0, 70, 18, 3, cl_matchframe_bottom))->setStroke(2, cl_white);
    button->insert(centerText(app, "Skip Tutorial", 0, 0, 10, {.color = cl_white}));
    // Relative to the fixed group as well, which makes it y 11 on the page, in the top bar.
    button->place(Anchor::TopLeft, 201, -3);
    button->attached<InputMarks>()._is_tapable = true;
    button->onTap([&app](const TapEvent&) {
        // NeedsTutorial takes a 1 in the player record to mean that no tutorial is wanted any
        // more.
        user::setTutorial(app, 1);
        return false;
    });
    return button;
}

} // namespace

TutorialRecord buildOverlay(App& app, std::string_view id) {
    // For home_2 the scroll group receives two arrows, and the fixed group one arrow and the skip
    // button.
    const TutorialRecord record{app.display.newGroup(), app.display.newGroup()};
    for (const Callout& callout : callouts)
        if (callout.id == id)
            (callout.layer == scroll ? record.scroll : record.fixed)->insert(arrowOf(app, callout));
    // Added for every id, so a tutorial without fixed callouts can be skipped too.
    record.fixed->insert(skipButton(app));
    return record;
}

} // namespace glyph::tutorials
