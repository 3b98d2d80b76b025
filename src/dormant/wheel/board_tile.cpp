/*
 * Changes the look of the phrase board's tiles and gathers the player's guess from them. A tile is
 * drawn in parts that fade against each other: the face when it is shown, the cover when hidden,
 * the highlight while active. The functions over the whole board rely on the tiles' flags and on
 * their order in the phrase.
 */
#include "dormant/wheel/phrase_board.hpp"
#include "frame/sound.hpp"

namespace glyph {
namespace wheel {

void BoardTile::fade(const Ref<Object>& part, double to, Millis time) {
    app_.animations.to(part, {.time = time, .alpha = to});
}

void BoardTile::show(int sound_number, bool silent) {
    // Seven sounds exist for this: number 0 plays the first, 12 the seventh.
    if (!silent)
        playSound(app_,
                  "sounds/fx/Spindrel_LetterAppear" + std::to_string(std::clamp(sound_number, 1, 7)) + ".mp3",
                  0.5);
    // The flags change at once, though the fades take 250 ms, so code that reads them does not
    // wait for the picture.
    hidden = activated = false;
    fade(face, 1, 250ms);
    fade(cover, 0, 250ms);
    fade(highlight, 0, 250ms);
}

void BoardTile::hide() {
    hidden = true;
    fade(cover, 1, 200ms);
    fade(face, 0, 200ms);
}

void BoardTile::toggle() {
    hidden ? show() : hide();
}

// Without a delay the tile stays highlighted until something else changes it. A delay of 300 ms
// turns it over after 400, as the fade-in is added.
void BoardTile::activate(std::optional<Millis> delay, int sound_number, bool silent) {
    constexpr Millis fadeIn = 100ms;
    activated = true;
    // The highlight reaches over the neighbours.
    toFront();
    // Order matters: the highlight goes above the tile's other parts, then the guessed letter
    // above the highlight.
    highlight->toFront();
    if (letter_guess_obj) letter_guess_obj->toFront();
    fade(highlight, 1, fadeIn);
    if (!delay) return;
    game::afterInLevel(app_, fadeIn + *delay, [tile = refTo(*this), sound_number, silent] {
        if (tile) tile->show(sound_number, silent);
    });
}

void BoardTile::deactivate() {
    activated = false;
    fade(highlight, 0, 100ms);
}

std::vector<Ref<BoardTile>> boardTiles(App& app) {
    std::vector<Ref<BoardTile>> tiles;
    for (const Ref<PhraseTile>& tile : game::phraseTiles(app))
        if (const auto onBoard = tile.as<BoardTile>()) tiles.push_back(onBoard);
    return tiles;
}

void clearGuesses(App& app) {
    for (const Ref<BoardTile>& tile : boardTiles(app)) {
        if (tile->activated) tile->deactivate();
        tile->clearGuess();
    }
    game::wheelTurn(app).phrase_guess.clear();
}

} // namespace wheel

// Shown tiles give their letter, hidden ones the player's. A shown C, a guessed A and an unfilled
// tile give "CA", so the text can be shorter than the phrase.
void GameUtils::UpdatePhraseGuess(App& app) {
    std::string& guess = game::wheelTurn(app).phrase_guess;
    guess.clear();
    for (const auto& tile : wheel::boardTiles(app)) guess += tile->hidden ? tile->letter_guess : tile->letter;
}

Ref<wheel::BoardTile> GameUtils::GetNextGuessLetter(App& app) {
    for (const auto& tile : wheel::boardTiles(app))
        if (tile->hidden && tile->letter_guess.empty()) return tile;
    // Every hidden tile has a guess, or none is hidden.
    return {};
}

} // namespace glyph
