#pragma once

#include "frame/app.hpp"

// The bars and the Found box around the board.

namespace glyph::game {

inline constexpr double topBoxHeight = 30;
inline constexpr double wordBarHeight = 50;

/// A bar across the screen with one big word in it.
class WordBar : public Group {
public:
    Ref<Text> word;
    Ref<Rect> active_bg;

    const std::string& text() const { return word->text; }
    /// A word that is too long for the bar is made smaller.
    void show(const std::string& text);
};

class GuessBar : public WordBar {
public:
    /// Lights the bar and fades the word away.
    void flash(App& app);
    /// Ends the fade, so that the next word is seen.
    void stopFlash(App& app);
    void shake(App& app);

private:
    void swing(App& app, std::size_t step);

    Animation swing_;
};

class FoundBox : public Group {
public:
    int val = 0;   // words
    int score = 0; // points, which are reported but not shown
    Ref<Text> count;
    Ref<Rect> active_bg;

    void addWord(App& app, int points);
};

Ref<WordBar> findBar(App& app);
Ref<GuessBar> guessBar(App& app, double top);
Ref<FoundBox> foundBox(App& app);

/// Flickers a highlight layer, and leaves it hidden.
void flicker(App& app, const Ref<Rect>& layer);

} // namespace glyph::game
