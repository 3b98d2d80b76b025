#pragma once

#include "frame/app.hpp"
#include "game/rules/swipe.hpp"

namespace glyph::game {

class LetterTile : public Group {
public:
    Ref<Rect> bg_active;
    Ref<Text> ltr;
    /// The white copy of the letter, while the tile decays.
    Ref<Text> inverse;
};

/// Shows a puzzle. Its own coordinates are the grid's.
class LetterBoard : public Group {
public:
    explicit LetterBoard(Puzzle level) : puzzle(std::move(level)) {}

    Puzzle puzzle;
    /// Present while a finger that came down on the board's layer stays down.
    std::optional<Swipe> swipe;
    std::vector<Ref<LetterTile>> registry;
    Ref<Rect> shadow;

    const Ref<LetterTile>& tile(int tile_id) const { return registry.at(tile_id - 1); }
    TileHit hitTest(Point onScreen) const { return puzzle.grid().hitTest(contentToLocal(onScreen)); }
    /// The lower edge on the screen.
    double bottom() const;

    /// Highlights the tile, and lifts it and its neighbours off the board.
    void activate(int tile_id);
    /// Lays the lifted tiles down and removes every highlight.
    void deactivateAll();

private:
    void lift(int tile_id, Direction push);
    void clearScaled();
};

/// Fresh letters for the scenario, centred on the screen. A board too tall for the room between
/// the bars is scaled down.
Ref<LetterBoard> newLetterBoard(App& app, const LevelScenario& scenario, const Dictionary& dictionary);
/// A tile's letter at that point.
Ref<Text> tileLetter(App& app, char letter, Point at, Color color);

} // namespace glyph::game
