/*
 * Builds a puzzle's tiles as display objects, then raises and lays them down while a word is
 * traced. newLetterBoard makes the puzzle first and then the tiles in id order, because the
 * registry is read by id minus one. Activating or deactivating changes only looks and positions,
 * not the puzzle. Resting places are not stored: clearScaled works them out again from the grid,
 * so lifts cannot add up.
 */
#include "game/play/letter_board.hpp"

#include "frame/device.hpp"
#include "frame/text.hpp"

namespace glyph::game {
namespace {

constexpr double tileSize = Grid::tileSize;
constexpr double liftedScale = 1.05;
/// Above and below the board: the boxes and a bar, or a bar and the exit button.
constexpr double barsRoom = 90;

Color lightColor(Random& random) {
    // Drawn in statements of their own, since C++ leaves the order of argument evaluation open:
    // one random sequence then gives one colour.
    const int red = random.between(150, 255);
    const int green = random.between(150, 255);
    return Color::from255(red, green, random.between(150, 255));
}

Ref<LetterTile> newTile(App& app, char letter, Color color, Point at) {
    auto tile = app.display.newGroup<LetterTile>();
    tile->place(at.x, at.y);
    tile->insert(app.display.newRect(0, 0, tileSize, tileSize, color));
    // The seams tell apart two tiles of one letter, which share their colour.
    tile->insert(app.display.newRect(tileSize / 2 - 0.5, 0, 1, tileSize, color.times(0.8)));
    tile->insert(app.display.newRect(0, tileSize / 2 - 1, tileSize, 2, color.times(0.8)));
    tile->bg_active = tile->insert(app.display.newRect(0, 0, tileSize - 10, tileSize - 10, color.times(0.8)));
    tile->bg_active->setStroke(5, color.times(1.1));
    tile->bg_active->isVisible = false;
    tile->ltr = tile->insert(tileLetter(app, letter, {}, cl_black));
    return tile;
}

void centerOnScreen(const App& app, LetterBoard& board) {
    const double height = board.puzzle.grid().height();
    // With 10 rows the board is 500 high; a game height of 580 leaves 400 between the bars, so the
    // scale is 0.8. It never exceeds 1.
    const double scale = std::min(1.0, (gameHeight(app) - 2 * barsRoom) / height);
    board.setScale(scale);
    // The origin is the first tile's centre, not the board's corner, so the shift is half the
    // width less one tile: 125 at full scale.
    board.place(centerX(app) - scale * (Grid::x_width - tileSize) / 2,
                centerY(app) - scale * (height - tileSize) / 2);
}

} // namespace

double LetterBoard::bottom() const {
    return localToContent({0, puzzle.grid().height() - tileSize / 2}).y;
}

void LetterBoard::activate(int tile_id) {
    tile(tile_id)->bg_active->isVisible = true;
    // Must precede the lifts, which add to a tile's present position. Earlier tiles of the word
    // lose their lift here but keep their highlight.
    clearScaled();
    shadow->isVisible = true;
    // The shadow comes to the front before the lifted tiles do, so it lies over the resting tiles
    // and under the raised ones.
    shadow->toFront();
    shadow->place(tile(tile_id)->x, tile(tile_id)->y);
    for (const int neighbor : puzzle.grid().neighbors(tile_id))
        lift(neighbor, GameUtils::GetRelativePos(tile_id, neighbor, Grid::col_max));
    // Raised last, so that it overlaps its neighbours.
    lift(tile_id, {});
}

void LetterBoard::deactivateAll() {
    clearScaled();
    for (const Ref<LetterTile>& each : registry) each->bg_active->isVisible = false;
}

void LetterBoard::lift(int tile_id, Direction push) {
    // 2.5 units. Tiles scaled to 52.5 whose centres are 52.5 apart still meet edge to edge.
    constexpr double distance = tileSize * (liftedScale - 1);
    LetterTile& lifted = *tile(tile_id);
    lifted.toFront();
    lifted.setScale(liftedScale);
    lifted.place(lifted.x + push.x * distance, lifted.y + push.y * distance);
}

void LetterBoard::clearScaled() {
    shadow->isVisible = false;
    for (int tile_id = 1; tile_id <= puzzle.grid().tileCount(); ++tile_id) {
        const Point rest = Grid::centerOf(tile_id);
        tile(tile_id)->place(rest.x, rest.y);
        tile(tile_id)->setScale(1);
    }
}

Ref<Text> tileLetter(App& app, char letter, Point at, Color color) {
    return centerText(app, {letter}, at.x, at.y, 20, {.color = color, .font = app.game_config.title_font});
}

Ref<LetterBoard> newLetterBoard(App& app, const LevelScenario& scenario, const Dictionary& dictionary) {
    // Only the product matters, as the grid is always six wide: 5 columns by 6 rows become five
    // rows of six.
    const int tileCount = scenario.columns.value() * scenario.rows.value();
    const std::string letters = GameUtils::GetBoardLetters(app.random, os_time(app), tileCount);
    auto board = app.display.make<LetterBoard>(Puzzle(letters, dictionary, scenario.word_length));

    // 180 wide: 15 more on each side than a resting block of three by three tiles.
    constexpr double shadowSize = 3 * tileSize + 30;
    board->shadow = board->insert(app.display.newRect(0, 0, shadowSize, shadowSize, {0, 0, 0, 0.05}));
    board->shadow->isVisible = false;
    std::map<char, Color> colors;
    for (int tile_id = 1; tile_id <= tileCount; ++tile_id) {
        const char letter = board->puzzle.letter(tile_id);
        if (!colors.contains(letter)) colors[letter] = lightColor(app.random);
        board->registry.push_back(
            board->insert(newTile(app, letter, colors[letter], Grid::centerOf(tile_id))));
    }
    centerOnScreen(app, *board);
    return board;
}

} // namespace glyph::game
