/*
 * Lays the current phrase out as rows of letter tiles and draws the board around them.
 * refreshPanel is the centre: it empties the board, breaks the phrase into rows with rowsOf, and
 * has addRow make, scale and place a tile for each cell. The tiles are also recorded in
 * game::phraseTiles, row by row from the left, so that list must be cleared whenever the board is
 * rebuilt.
 */
#include "dormant/wheel/phrase_board.hpp"

#include "dormant/wheel/phrases.hpp"
#include "dormant/wheel/style.hpp"
#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/tables.hpp"

namespace glyph {
namespace wheel {
namespace {

constexpr int columns = 10;
constexpr double columnStep = 25, rowStep = 36, firstRowTop = 48, margin = 6;

struct Cell {
    std::string character;
    int column;
    /// Its place in its word, as the tile's pictures name it.
    std::string place;
};
using Row = std::vector<Cell>;

std::string placeInWord(int index, int length) {
    if (length == 1) return "single";
    return index == 0 ? "beginning" : index == length - 1 ? "end" : "middle";
}

// Wraps by whole words at ten columns, leaving one column free after each word. "HELLO BIG WORLD"
// puts HELLO in columns 0 to 4 and BIG in 6 to 8; WORLD would need 10 + 5 columns, so it opens a
// second row.
std::vector<Row> rowsOf(const std::string& phrase) {
    std::vector<Row> rows(1);
    int column = 0;
    for (const std::string& text : explode(' ', trim(phrase))) {
        const std::vector<std::string> word = charactersOf(text);
        if (column + count(word) > columns) {
            // A word of more than ten characters fails the width test even at the start of a row.
            // It then stays in that empty row, whole, instead of leaving a blank one above it.
            if (!rows.back().empty()) rows.emplace_back();
            column = 0;
        }
        for (int i = 0; i < count(word); ++i)
            rows.back().push_back({word[i], column++, placeInWord(i, count(word))});
        ++column;
    }
    return rows;
}

Ref<BoardTile> makeTile(App& app, const Cell& cell) {
    const Point middle{BoardTile::size.width / 2, BoardTile::size.height / 2};
    auto tile = app.display.make<BoardTile>(app);
    const auto addPicture = [&](const std::string& kind, double width) {
        auto image = scaleWidthTo(app.display.newImage("images/" + kind + "_" + cell.place + ".png"), width);
        image->place(middle.x, middle.y);
        return tile->insert(image);
    };
    addPicture("frame", 27);
    tile->face = tile->insert(centerText(app, cell.character, middle.x, middle.y + 2, 24,
                                         rounded(Color::from255(24, 67, 111), {}, true)));
    tile->cover = addPicture("cover", 27);
    tile->highlight = addPicture("active", 31);
    tile->highlight->alpha = 0;

    tile->letter = cell.character;
    // Only capitals A to Z can be hidden, so punctuation and digits show from the start, as do
    // letters already revealed this game. Face and cover are both made, and the one not wanted is
    // made transparent.
    tile->hidden = isLetter(tile->letter) && !in_table(tile->letter, game::wheelTurn(app).letters_revealed);
    (tile->hidden ? Ref<Object>(tile->face) : tile->cover)->alpha = 0;
    if (app.debug.debug_devmode)
        makeTapable(tile, [&app, tile] { tile->activate(300ms, app.random.between(1, 7)); });
    return tile;
}

/// Rows begin at the left margin. A word longer than a row shrinks when it would leave the screen.
void addRow(App& app, const Ref<Group>& tiles, const Row& cells, double top) {
    // Thirteen letters are 12 * 25 + 27 = 327 wide; on a screen of 320, less two margins of 6, the
    // scale is 308 / 327, about 0.94.
    const int used = cells.empty() ? 0 : cells.back().column + 1;
    const double width = (used - 1) * columnStep + BoardTile::size.width;
    const double scale = std::min(1.0, (gameWidth(app) - 2 * margin) / width);
    for (const Cell& cell : cells) {
        const auto tile = tiles->insert(makeTile(app, cell));
        tile->setScale(scale);
        tile->place(margin + scale * cell.column * columnStep,
                    top + (1 - scale) * BoardTile::size.height / 2);
        game::phraseTiles(app).push_back(tile);
    }
}

class Board : public PhrasePanel {
public:
    explicit Board(App& app) : app_(app) {}

    void refreshPanel() override {
        const Ref<Group> board = refTo(*this);
        destroyDisplayGroup(board);
        game::phraseTiles(app_).clear();
        const GameData& data = game::gamedata(app_);
        const std::vector<Row> rows = rowsOf(data.phrase.phrase);
        row_count = count(rows);
        set_height = row_count > 3 ? 230 : 195;
        // The foot leaves room for at least three rows, at 48 + 3 * 36 = 156, and moves to 192 for
        // four. A single row is placed at 86, near the middle of the three.
        const double foot = firstRowTop + std::max(row_count, 3) * rowStep;

        const auto base = addAcross(app_, board, "images/phrase_base.png", 0);
        base->alpha = 0.4;
        // Divided by the picture's own scale, so that the height as drawn comes to foot.
        base->setHeight(foot / base->yScale);
        const auto tiles = insert(app_.display.newGroup());
        for (int i = 0; i < row_count; ++i)
            addRow(app_, tiles, rows[i], row_count == 1 ? 86 : firstRowTop + i * rowStep);
        addAcross(app_, board, "images/phrase_board_top_logo.png", 0);
        addAcross(app_, board, "images/action_bar.png", foot)->fill = cl_chrome_alt;
        addAcross(app_, board, "images/phrase_board_bottom.png", foot);
        insert(centerText(app_, data.category.name, centerX(app_), foot + 12, 12, bold(cl_white, 220, true)));
    }

private:
    App& app_;
};

} // namespace
} // namespace wheel

Ref<PhrasePanel> GameUtils::GetPhraseBoard(App& app) {
    auto board = app.display.make<wheel::Board>(app);
    board->refreshPanel();
    return board;
}

} // namespace glyph
