#pragma once

#include "game/wheel_turn.hpp"

// The rules of the wheel game that the game module carries.

namespace glyph {

/// Each from the commonest letter to the rarest; "QU" stands for Q.
struct LetterSets {
    using Letters = std::vector<std::string>;
    Letters ordered, vowels, consonants;
    /// The vowels and the consonants in bands of falling frequency.
    Letters v1, v2, c1, c2, c3;
};

struct StatusMessage {
    std::string text;
    Color color;
};

namespace GameUtils {

LetterSets GetLetters();
/// Appends what the scenario gives away to the current game's `letters_revealed`.
void ScenarioLettersRevealed(App& app);
/// Absent while the board still hides a consonant. Once it does not, the spin button is disabled too.
std::optional<StatusMessage> GetConsonantsMessage(App& app);
/// Tells the player, for a second, that the coins do not cover a power-up.
void flashNeedCoins(App& app, const Ref<Group>& parent);
/// Arms the power-up, for which the next spin pays. False while the wheel spins or coins are short.
bool DoPowerup(App& app, PowerupKind kind);

} // namespace GameUtils
} // namespace glyph
