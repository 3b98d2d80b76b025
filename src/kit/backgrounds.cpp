/*
 * Builds the backgrounds, tabs and panels that menus are put together from. Layout 2 uses
 * ready-made pictures scaled to the menu's width, while the other layouts use stretched pieces and
 * drawn shapes. Sizes follow from the screen width and the configured menu offset, and several
 * steps measure what has already been inserted, so their order matters.
 */
#include "kit/backgrounds.hpp"

#include "frame/display_utils.hpp"
#include "frame/text.hpp"

namespace glyph::GameUtils {
namespace {

bool pictureLayout(const App& app) {
    return app.game_config.layout_version == 2;
}

double menuWidth(const App& app) {
    return gameWidth(app) - 2 * app.overall_config.menu_x_offset;
}

Ref<Image> groundPicture(App& app) {
    if (pictureLayout(app)) return app.display.newImage("images/background.png");
    // A missing PNG is no error here, as the JPEG takes its place.
    const Ref<Image> picture = app.display.tryImage("images/menu_bg.png");
    return picture ? picture : app.display.newImage("images/menu_bg.jpg");
}

Ref<Object> ground(App& app, bool withPicture) {
    if (!withPicture) return app.display.newScreenRect({0.5, 0.7, 0.31});
    auto group = app.display.newGroup();
    // The picture is scaled to the screen's width and hung from the top, so this colour shows
    // wherever it does not reach the bottom.
    group->insert(app.display.newScreenRect({cl_contentBG.r, cl_contentBG.g, cl_contentBG.b + 0.5}));
    group->insert(scaleWidthTo(groundPicture(app), gameWidth(app)))
        ->place(Anchor::TopCenter, centerX(app), 0);
    return group;
}

void addTabPieces(App& app, const Ref<Group>& tab, double width) {
    for (const std::string piece : {"left", "middle", "right"}) {
        // The group's width so far is where the next piece starts, so it has to be read before the
        // piece is inserted. For a width of 80 the middle piece is 60 wide; with ends of 10 each,
        // the pieces start at 0, 10 and 70.
        const double left = tab->width();
        auto image = tab->insert(app.display.newImage("images/tab_" + piece + ".png"));
        if (piece == "middle") image->setWidth(width - 20);
        image->place(Anchor::TopLeft, left, 0);
    }
}

} // namespace

Ref<Object> GetBG(App& app, bool with_picture, const BackgroundOptions& options) {
    if (app.debug.debug_bg) return app.display.newGroup();
    if (!options.dark) return ground(app, with_picture);
    auto veiled = app.display.newGroup();
    veiled->insert(ground(app, with_picture));
    veiled->insert(app.display.newScreenRect(cl_black.withAlpha(0.25)));
    return veiled;
}

Ref<Group> GetBubbleTab(App& app, const std::string& label, double width, bool alternate, bool shadow) {
    auto tab = app.display.newGroup();
    if (pictureLayout(app)) {
        auto picture = app.display.newImage(alternate ? "images/menu_tab_b.png" : "images/menu_tab.png");
        // With a screen of 320 and a menu offset of 10, the menu is 300 wide and the tab 320 / 2.5
        // = 128. `width` plays no part in this layout, and `alternate` none in the other.
        tab->insert(scaleWidthTo(picture, (menuWidth(app) + 20) / 2.5))->place(Anchor::TopLeft, 0, 11);
    } else {
        addTabPieces(app, tab, width);
    }
    // Measured only now, because the tab has no width until its pieces are in.
    const Point middle{tab->width() / 2, pictureLayout(app) ? 24.0 : 15.0};
    const auto addLabel = [&](double shift, Color color) {
        return tab->insert(centerText(app, label, middle.x + shift, middle.y + shift, 13,
                                      {.color = color, .font = app.game_config.title_font, .bold = true}));
    };
    // The shadow lies one unit right and down, and goes in before the white label so that it stays
    // beneath it.
    if (shadow) addLabel(1, cl_black)->alpha = 0.5;
    addLabel(0, cl_white);
    return tab;
}

Ref<Group> GetBubbleBG(App& app, double height, double radius, std::optional<double> width) {
    const double wanted = width.value_or(app.overall_config.menu_default_width);
    auto panel = app.display.newGroup();
    if (!pictureLayout(app)) {
        auto plate =
            panel->insert(app.display.newRoundedRect(0, 0, wanted - 20, height, radius, cl_contentbg));
        plate->place(Anchor::TopLeft, 10, 0);
        plate->setStroke(1, cl_rowstroke);
        return panel;
    }
    auto cap = panel->insert(
        scaleWidthTo(app.display.newImage("images/menu_pages/menu_bottomcap.png"), menuWidth(app) - 12));
    cap->place(Anchor::TopLeft, 8, 0);
    auto body = panel->insert(app.display.newImage("images/menu_pages/menu_bgbody.png"));
    // Takes over the cap's scale, so that both pictures are stretched alike in width.
    body->xScale = cap->xScale;
    body->place(Anchor::BottomLeft, 8, 0);
    scaleWidthTo(panel, wanted);
    // Set after the panel has been scaled, because the height is in the panel's own units. For a
    // height of 210 and a panel scale of 0.5, (210 - 10) / 0.5 = 400, which shows as 200. `radius`
    // is not used in this layout.
    body->setHeight((height - 10) / panel->yScale);
    return panel;
}

Ref<Group> GetScreenAprons(App& app) {
    constexpr double depth = 100;
    const double width = gameWidth(app), height = gameHeight(app);
    auto aprons = app.display.newGroup();
    // The bands are given by their edges, while `newRect` is passed a centre and a size: on a
    // screen 320 wide, the top band becomes a rectangle of 320 by 100 around (160, -50).
    for (const Bounds band : {Bounds{0, -depth, width, 0}, Bounds{0, height, width, height + depth},
                              Bounds{-depth, 0, 0, height}, Bounds{width, 0, width + depth, height}})
        aprons
            ->insert(
                app.display.newRect(band.center().x, band.center().y, band.width(), band.height(), cl_black))
            ->swallowInput();
    return aprons;
}

} // namespace glyph::GameUtils
