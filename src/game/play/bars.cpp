/*
 * Builds the two word bars and the Found box, and animates them. wordBar stacks ground, label,
 * highlight and word in that order, so the highlight covers the label but not the word. The Guess
 * bar's fade is kept in page_transitions under "cw_flash", where stopFlash can reach it, and its
 * shake in swing_.
 */
#include "game/play/bars.hpp"

#include "frame/fit_width.hpp"
#include "frame/format.hpp"
#include "frame/text.hpp"
#include "kit/effects.hpp"

namespace glyph::game {
namespace {

constexpr double edgeGap = 4;
/// Capitals stand above the middle of their line.
constexpr double capitalsDrop = 2;

struct BarLook {
    std::string label;
    Color ground, labelColor, highlight;
    double labelSize, wordSize;
    double wordOffset = 0;
};

template <class Bar>
Ref<Bar> wordBar(App& app, double top, const BarLook& look) {
    const std::string& font = app.game_config.title_font;
    const double width = gameWidth(app);
    auto bar = app.display.newGroup<Bar>();
    // Children are laid out around y 0, so a bar with its top at 30 gets y 55.
    bar->y = top + wordBarHeight / 2;
    bar->insert(app.display.newRect(width / 2, 0, width, wordBarHeight, look.ground));
    bar->insert(
        leftText(app, look.label, 0, capitalsDrop, look.labelSize, {.color = look.labelColor, .font = font}));
    bar->active_bg = bar->insert(app.display.newRect(width / 2, 0, width, wordBarHeight, look.highlight));
    bar->active_bg->alpha = 0;
    bar->word = bar->insert(centerText(app, "", width / 2 + look.wordOffset, capitalsDrop, look.wordSize,
                                       {.color = cl_black, .font = font}));
    return bar;
}

} // namespace

void flicker(App& app, const Ref<Rect>& layer) {
    EffectUtils::Pulse(app, layer, 0, 50ms, 400ms);
}

void WordBar::show(const std::string& text) {
    word->text = text;
    // The word is centred on its x, so its room is twice the distance to the right edge less the
    // gap. On a screen 320 wide the Find bar's word at 180 gets 2 * (320 - 180 - 4) = 272.
    fitWidth(*word, 2 * (display().content.width - word->x - edgeGap));
}

void GuessBar::flash(App& app) {
    active_bg->alpha = 1;
    app.animations.to(active_bg, {.time = 600ms, .alpha = 0});
    // The text is cleared once the fade ends; a word shown meanwhile would be lost unless
    // stopFlash is called first.
    const auto empty = [faded = word] {
        if (faded) faded->text.clear();
    };
    app.globalRegistry.page_transitions["cw_flash"] =
        app.animations.to(word, {.time = 600ms, .alpha = 0, .onComplete = empty});
}

void GuessBar::stopFlash(App& app) {
    // Cancel first, or the running fade would lower the alpha again.
    app.globalRegistry.page_transitions["cw_flash"].cancel();
    word->alpha = 1;
}

void GuessBar::shake(App& app) {
    swing_.cancel();
    swing(app, 0);
}

// Makes four moves of 50 ms, each started by the end of the one before; the last, 0, brings the
// word back to the centre.
void GuessBar::swing(App& app, std::size_t step) {
    constexpr std::array offsets{10, -10, 10, 0};
    if (step == offsets.size()) return;
    const auto next = [&app, bar = refTo(*this), step] {
        if (bar) bar->swing(app, step + 1);
    };
    swing_ = app.animations.to(word, {.time = 50ms, .x = centerX(app) + offsets[step], .onComplete = next});
}

void FoundBox::addWord(App& app, int points) {
    score += points;
    count->text = number_format(++val);
    flicker(app, active_bg);
}

Ref<WordBar> findBar(App& app) {
    return wordBar<WordBar>(app, topBoxHeight, {"Find:", {0, 1, 0}, {0, 0.93, 0}, {0.9, 1, 0.9}, 63, 61, 20});
}

Ref<GuessBar> guessBar(App& app, double top) {
    // The word offset stays 0, which swing relies on when it returns the word to centerX.
    return wordBar<GuessBar>(app, top, {"Guess:", {1, 0, 0}, {0.93, 0, 0}, {1, 0.7, 0.7}, 65, 62});
}

Ref<FoundBox> foundBox(App& app) {
    const std::string& font = app.game_config.title_font;
    const double width = gameWidth(app) / 3 + 1;
    auto box = app.display.newGroup<FoundBox>();
    box->place(gameWidth(app) - width, topBoxHeight / 2);
    box->insert(app.display.newRect(width / 2, 0, width, topBoxHeight, {0, 0.5, 1}));
    box->active_bg = box->insert(app.display.newRect(width / 2, 0, width, topBoxHeight, {0.3, 0.7, 1}));
    box->insert(leftText(app, "Found:", edgeGap, 0, 15, {.color = {0, 0.4, 0.9}, .font = font}));
    box->count = box->insert(centerText(app, "0", width * 0.75, 0, 20, {.color = cl_black, .font = font}));
    return box;
}

} // namespace glyph::game
