#pragma once

#include "game/wheel_level.hpp"

namespace glyph {
namespace wheel {

/// Spans from its origin to `size`.
class BoardTile : public PhraseTile {
public:
    static constexpr Size size{27, 34};

    explicit BoardTile(App& app) : app_(app) {}

    Ref<Text> face;
    Ref<Image> cover, highlight;
    bool activated = false;

    void show(int sound_number = 1, bool silent = false) override;
    void hide();
    void toggle();
    /// Highlights the tile; with a delay it is uncovered that long after the highlight has come up.
    void activate(std::optional<Millis> delay = std::nullopt, int sound_number = 1, bool silent = false);
    void deactivate();

    Bounds localBounds() const override { return {0, 0, size.width, size.height}; }

private:
    void fade(const Ref<Object>& part, double to, Millis time);

    App& app_;
};

/// The tiles that are on the board, in reading order.
std::vector<Ref<BoardTile>> boardTiles(App& app);
/// Takes every highlight and guess off the board.
void clearGuesses(App& app);

} // namespace wheel

namespace GameUtils {

/// The board of the current game's phrase. Its tiles become the screen's `letters`.
Ref<PhrasePanel> GetPhraseBoard(App& app);
void UpdatePhraseGuess(App& app);
/// The first hidden tile without a guess; empty when there is none.
Ref<wheel::BoardTile> GetNextGuessLetter(App& app);

} // namespace GameUtils
} // namespace glyph
