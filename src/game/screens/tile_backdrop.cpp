/*
 * Fills the screen with a grid of letter tiles and keeps lighting random ones for a moment. The
 * grid is built row by row into one flat list, which both the blanking of letters and the
 * twinkling index into. Two repeating timers pick the tiles, and a one-shot timer darkens each
 * tile again. The timers are kept in the page's timer table under fixed names.
 */
#include "game/screens/tile_backdrop.hpp"

#include "frame/tables.hpp"
#include "frame/text.hpp"

namespace glyph::game {
namespace {

class BackdropTile : public Group {
public:
    Ref<Rect> inner;
    Ref<Text> letter;

    void activate() { inner->isVisible = true; }
    void deactivate() { inner->isVisible = false; }
};

using Tiles = std::vector<Ref<BackdropTile>>;

Color drawColor(Random& random) {
    // Red and green are drawn in statements of their own because C++ leaves the order of argument
    // evaluation open, and the same random sequence could otherwise give different colours.
    const int red = random.between(40, 225);
    const int green = random.between(40, 255);
    return Color::from255(red, green, random.between(40, 255));
}

Ref<BackdropTile> makeTile(App& app, char letter, Color color, double size) {
    auto tile = app.display.newGroup<BackdropTile>();
    tile->insert(app.display.newRect(0, 0, size, size, color));
    // The inner square leaves a rim of 5 on each side: a tile of 60 gets an inner square of 50.
    // Only this square is switched when a tile lights up or goes dark.
    tile->inner = tile->insert(app.display.newRect(0, 0, size - 10, size - 10, color.times(0.4)));
    tile->inner->setStroke(5, color.times(1.1));
    tile->letter = tile->insert(
        centerText(app, {letter}, 0, 0, 20, {.color = cl_grey, .font = app.game_config.title_font}));
    tile->deactivate();
    return tile;
}

void lightOneTile(App& app, const Tiles& tiles) {
    // The draw counts from 1, hence the `index - 1` below. The list must hold at least one tile.
    const int index = app.random.between(1, count(tiles));
    const Ref<BackdropTile>& tile = tiles[index - 1];
    tile->activate();
    // The tile's number is part of the key, so tiles lit at the same time have separate entries,
    // while a tile drawn again overwrites its own.
    app.globalRegistry.page_timers["twinkle_finish_" + std::to_string(index)] =
        app.timers.after(Millis(app.random.between(200, 1000)), [tile] {
            if (tile) tile->deactivate();
        });
}

void startTwinkle(App& app, const Tiles& tiles) {
    // Each period is drawn once, when the timer is set, so the two timers keep steady but usually
    // different rhythms.
    for (const char* name : {"twinkle_start", "twinkle_start2"})
        app.globalRegistry.page_timers[name] = app.timers.every(Millis(app.random.between(100, 1000)),
                                                                [&app, tiles] { lightOneTile(app, tiles); });
}

} // namespace

Ref<Group> tileBackdrop(App& app, double tileSize, const std::vector<Point>& blankAt) {
    // The grid is shifted so that no seam lies on an edge of the screen.
    constexpr Point shift{-18, -10};
    // The extra 20 makes up for the shift to the left and upwards. With a width of 320 and tiles
    // of 60, 340 / 60 rounds up to 6 columns, which end at 360 - 18 = 342.
    const int columns = static_cast<int>(std::ceil((gameWidth(app) + 20) / tileSize));
    const int rows = static_cast<int>(std::ceil((gameHeight(app) + 20) / tileSize));

    auto backdrop = app.display.newGroup();
    backdrop->place(shift.x, shift.y);
    std::map<char, Color> colors;
    Tiles tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto letter = static_cast<char>(app.random.between('a', 'z'));
            // The first tile with a letter settles its colour, and later tiles with that letter
            // share it.
            if (!colors.contains(letter)) colors[letter] = drawColor(app.random);
            tiles.push_back(backdrop->insert(makeTile(app, letter, colors[letter], tileSize)));
            tiles.back()->place((column + 0.5) * tileSize, (row + 0.5) * tileSize);
        }
    }
    for (const Point point : blankAt) {
        // Undoes the shift to find the tile under a screen point. With tiles of 60, x = 100 gives
        // 118 / 60, so column 1. The flat index relies on the row-by-row order above: row 2,
        // column 1 of 6 columns is tile 13.
        const auto column = static_cast<int>((point.x - shift.x) / tileSize);
        const auto row = static_cast<int>((point.y - shift.y) / tileSize);
        if (column < columns && row < rows) tiles[row * columns + column]->letter->isVisible = false;
    }
    startTwinkle(app, tiles);
    return backdrop;
}

} // namespace glyph::game
