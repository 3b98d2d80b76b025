/*
 * Gives access to the word game's state attached to the current game, and tells whether a board
 * still belongs to it.
 */
#include "game/play/word_game.hpp"

namespace glyph::game {

WordGame& wordGame(App& app) {
    if (!app.globalRegistry.current_game) throw Error("no level is being played");
    return app.globalRegistry.current_game->attached<WordGame>();
}

bool isInPlay(App& app, const Ref<LetterBoard>& board) {
    const Registry& registry = app.globalRegistry;
    // Must come before wordGame, which throws without a current game.
    if (!board || !registry.current_game || registry.current_game->finished_level) return false;
    const WordGame& game = wordGame(app);
    return game.board == board && game.page == registry.current_page;
}

} // namespace glyph::game
