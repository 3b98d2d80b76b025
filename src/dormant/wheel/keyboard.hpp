#pragma once

#include "game/wheel_level.hpp"

namespace glyph {
namespace wheel {

enum class KeyboardMode { consonant, vowel, solve };

class Key : public Group {
public:
    std::string letter;
    Ref<Image> background;
};

class Keyboard : public Group {
public:
    Ref<Key> last_touched;
    /// In solve mode only.
    Ref<ButtonObject> submit;
    /// What it is anchored by: its bounds with every key at rest, so that a raised one does not move it.
    Bounds restingBounds;

protected:
    Point pivot() const override;
};

/// Each builds the keyboard, places and records it, and lets it grow into view.
void openSolveKeyboard(App& app);
void openVowelKeyboard(App& app);
Ref<Keyboard> openConsonantKeyboard(App& app);

} // namespace wheel

namespace GameUtils {

Ref<wheel::Keyboard> GetKeyboard(App& app, wheel::KeyboardMode mode = wheel::KeyboardMode::consonant);
/// Fades the current game's keyboard out, if it has one.
void killKeyboard(App& app);

} // namespace GameUtils
} // namespace glyph
