/*
 * Builds the keyboards for consonants, vowels and solving, and routes each press to callLetter or
 * to the phrase guess. The open functions have present replace the former keyboard and record the
 * new one in the wheel turn, then grow it from almost nothing to slightly over full size and back
 * to 1. Building a keyboard clears kill_guesses and fading one out sets it; the keys, the submit
 * button and the cross test that flag when pressed.
 */
#include "dormant/wheel/keyboard.hpp"

#include "account/turn.hpp"
#include "dormant/wheel/action_panel.hpp"
#include "dormant/wheel/guesses.hpp"
#include "dormant/wheel/phrase_board.hpp"
#include "dormant/wheel/phrases.hpp"
#include "dormant/wheel/style.hpp"
#include "frame/display_utils.hpp"
#include "frame/log.hpp"
#include "frame/sound.hpp"
#include "frame/tables.hpp"
#include "saga/progress.hpp"

namespace glyph {
namespace wheel {
namespace {

constexpr int keysPerRow = 7;
constexpr Point keyStep{40, 32}, keyScale{0.34, 0.3};

/// A control's handler, which rests while the keyboard waits for the outcome of a guess.
Task unlessLocked(App& app, Task action) {
    // The flag is read at each press, not when the handler is made, so the same handler works
    // again once the lock is lifted.
    return game::duringLevel(app, [&app, action] {
        if (!app.globalRegistry.kill_guesses) action();
    });
}

Ref<Key> makeKey(App& app, const std::string& letter, double xScale = keyScale.x) {
    auto key = app.display.newGroup<Key>();
    key->letter = letter;
    key->background = key->insert(app.display.newImage("images/buttons/letter_bg.png"));
    key->background->setAnchor(Anchor::TopLeft);
    key->background->fill = cl_modalbga.times(0.8);
    scaleBy(*key->background, xScale, keyScale.y);
    key->insert(centerText(app, letter, key->width() / 2, key->height() / 2 - 1, 16, bold(cl_white)));
    return key;
}

void answerTouches(App& app, const Ref<Keyboard>& keyboard, const Ref<Key>& key, Task push) {
    // Raises the background with 1 and returns it to rest with 0. The width at rest is remembered
    // per key, since the backspace is wider: 0.34 grows to 0.54, its 0.35 to 0.55.
    const auto lift = [&app, key, rest = key->background->xScale](double by, Millis time) {
        app.animations.to(key->background, {.time = time,
                                            .x = -10 * by,
                                            .y = -10 * by,
                                            .xScale = rest + 0.2 * by,
                                            .yScale = keyScale.y + 0.2 * by});
    };
    key->attached<InputMarks>()._is_touchable = true;
    key->onTouch(
        [&app, keyboard, key, lift, push = unlessLocked(app, std::move(push))](const TouchEvent& event) {
            // A finger that has slid off counts as cancelled, so the key sinks back without being
            // pushed.
            const Phase phase = isBeingTouched(event) ? event.phase : Phase::cancelled;
            // True when the last touch was on a different key, so sliding onto a key raises it as
            // a fresh touch would. The exchange runs on each event, which keeps the record
            // current.
            const bool arrived = !(std::exchange(keyboard->last_touched, key) == key);
            if (phase == Phase::ended || phase == Phase::cancelled) {
                // A key is lowered even under the lock, since it may have been raised before; the
                // push itself tests the lock.
                lift(0, 20ms);
                app.display.setFocus({});
                if (phase == Phase::ended) push();
            } else if ((phase == Phase::began || arrived) && !app.globalRegistry.kill_guesses) {
                lift(1, 10ms);
                app.display.setFocus(key);
                key->toFront();
                playSound(app, "sounds/fx/spindrel_letterselect.wav");
            }
            return true;
        });
}

std::vector<std::string> lettersOffered(const App& app, KeyboardMode mode) {
    // The solve keyboard offers this list as it stands. The consonant one drops the vowels unless
    // the vowel_points freebie is held, and then a vowel called there scores at the spin's value
    // instead of costing its price.
    std::vector<std::string> letters = GameUtils::GetLetters(mode == KeyboardMode::vowel);
    if (mode == KeyboardMode::consonant && !GameUtils::HasFreebie(app, "vowel_points"))
        std::erase_if(letters, isVowel);
    return letters;
}

void updateSubmit(App& app, const Ref<Keyboard>& keyboard, bool afterLetter) {
    const bool complete = !GameUtils::GetNextGuessLetter(app) || (afterLetter && app.debug.debug_devmode);
    complete ? keyboard->submit->enable() : keyboard->submit->disable();
}

void push(App& app, const Ref<Keyboard>& keyboard, KeyboardMode mode, const std::string& letter) {
    if (mode != KeyboardMode::solve) return callLetter(app, letter, mode == KeyboardMode::vowel);
    if (typeGuess(app, letter)) updateSubmit(app, keyboard, true);
}

Ref<Group> keyGrid(App& app, const Ref<Keyboard>& keyboard, KeyboardMode mode) {
    auto grid = app.display.newGroup();
    int index = 0;
    for (const std::string& letter : lettersOffered(app, mode)) {
        const auto key = grid->insert(makeKey(app, letter));
        // Index 9 gives row 1 and column 2, hence x 80 and y 32.
        const int row = index / keysPerRow, column = index % keysPerRow;
        key->place(column * keyStep.x, row * keyStep.y);
        ++index;
        if (!in_table(letter, game::wheelTurn(app).letters_revealed)) {
            answerTouches(app, keyboard, key,
                          [&app, keyboard, mode, letter] { push(app, keyboard, mode, letter); });
            continue;
        }
        // A letter revealed already is dimmed and gets no touch handler, in solve mode too.
        for (const Ref<Object>& part : key->children()) part->alpha = 0.5;
    }
    return grid;
}

void addBackspace(App& app, const Ref<Keyboard>& keyboard, const Ref<Group>& grid) {
    const auto key = grid->insert(makeKey(app, "<<", 0.35));
    key->background->fill = cl_red;
    // The last column of the fourth row: x 239, y 96. Twenty-six letters would leave it free, as
    // they end at column 4 there.
    key->place((keysPerRow - 1) * keyStep.x - 1, 3 * keyStep.y);
    answerTouches(app, keyboard, key, [&app, keyboard] {
        eraseGuess(app);
        updateSubmit(app, keyboard, false);
    });
}

void addSubmit(App& app, const Ref<Keyboard>& keyboard, Size size) {
    const auto submit = keyboard->submit = keyboard->insert(app.display.newGroup<ButtonObject>());
    submit->main_image = submit->insert(app.display.newImage("images/buttons/submit_active.png"));
    submit->active_mask = submit->insert(app.display.newImage("images/buttons/submit_flat.png"));
    buttonize(app, submit, unlessLocked(app, [&app] {
                  if (app.debug.debug_devmode)
                      user::gameTurnResult(app, TurnOutcome::solved);
                  else
                      GameUtils::CheckGuess(app);
              }));
    submit->setScale(0.31);
    submit->place(Anchor::TopCenter, size.width / 2 + 6, size.height - 2);
    updateSubmit(app, keyboard, false);
}

void addCloseButton(App& app, const Ref<Keyboard>& keyboard, KeyboardMode mode, Size size) {
    const auto cross = keyboard->insert(closeButton(app, 25));
    cross->place(Anchor::TopRight, size.width - 12, size.height);
    // killKeyboard sets the lock, so a second tap during the fade does nothing.
    makeTapable(cross, unlessLocked(app, [&app, keyboard, mode] {
                    keyboard->toFront();
                    GameUtils::killKeyboard(app);
                    GameUtils::addActionPanel(app, 200ms, 100ms);
                    if (mode == KeyboardMode::solve) clearGuesses(app);
                }));
}

Ref<Keyboard> present(App& app, KeyboardMode mode, Anchor anchor, double belowStatus) {
    const auto keyboard = GameUtils::GetKeyboard(app, mode);
    killGroup(std::exchange(game::wheelTurn(app).keyboard, keyboard));
    keyboard->place(anchor, centerX(app), game::statusBottom(app) + belowStatus);
    keyboard->setScale(0.001);
    game::addToPlayGroup(app, keyboard);
    return keyboard;
}

// Second half of the entrance: brings the overshoot of 1.03 or 1.1 back to 1, then runs the given
// task.
Task settling(App& app, const Ref<Keyboard>& keyboard, Task then = {}) {
    return [&app, keyboard, then] {
        app.animations.to(keyboard, {.time = 30ms, .scale = 1, .onComplete = then});
    };
}

void whoosh(App& app) {
    playSound(app, "sounds/whoosh.mp3");
}

} // namespace

Point Keyboard::pivot() const {
    // For bounds from 0 to 270 and an anchorX of 0.5 the pivot is 135, whichever key is raised.
    return {restingBounds.xMin + anchorX * restingBounds.width(),
            restingBounds.yMin + anchorY * restingBounds.height()};
}

void openSolveKeyboard(App& app) {
    const auto keyboard = present(app, KeyboardMode::solve, Anchor::TopCenter, 0);
    whoosh(app);
    const Task showCursor = game::duringLevel(app, [&app] { highlightNextGuess(app); });
    app.animations.to(keyboard,
                      {.time = 200ms, .scale = 1.03, .onComplete = settling(app, keyboard, showCursor)});
}

void openVowelKeyboard(App& app) {
    const auto keyboard = present(app, KeyboardMode::vowel, Anchor::Center, 100);
    whoosh(app);
    app.animations.to(keyboard, {.time = 200ms, .scale = 1.1, .onComplete = settling(app, keyboard)});
}

Ref<Keyboard> openConsonantKeyboard(App& app) {
    const auto keyboard = present(app, KeyboardMode::consonant, Anchor::TopCenter, 43);
    // Here the whoosh sounds on arrival, 300 ms after opening, not at the start as for the other
    // two.
    const Task arrive = game::duringLevel(app, [&app, settle = settling(app, keyboard)] {
        whoosh(app);
        settle();
    });
    app.animations.to(keyboard, {.time = 200ms, .delay = 100ms, .scale = 1.03, .onComplete = arrive});
    return keyboard;
}

} // namespace wheel

Ref<wheel::Keyboard> GameUtils::GetKeyboard(App& app, wheel::KeyboardMode mode) {
    using namespace wheel;
    // A new keyboard ends the lock that a miss, a judged attempt or killKeyboard left behind.
    app.globalRegistry.kill_guesses = false;
    const bool solving = mode == KeyboardMode::solve;
    const Size size{gameWidth(app) - 50, solving ? 160.0 : mode == KeyboardMode::vowel ? 80.0 : 120.0};
    auto keyboard = app.display.newGroup<Keyboard>();
    keyboard->insert(app.display.newRect(size.width / 2, size.height / 2, size.width, size.height))
        ->isVisible = false;

    const auto grid = keyboard->insert(keyGrid(app, keyboard, mode));
    // Centred before the backspace joins, so the letters alone decide the position.
    grid->place((size.width - grid->width()) / 2 + 6, (size.height - grid->height()) / 2 + 10);
    if (solving) {
        addBackspace(app, keyboard, grid);
        addSubmit(app, keyboard, size);
        UpdatePhraseGuess(app);
    }
    if (mode != KeyboardMode::consonant) addCloseButton(app, keyboard, mode, size);
    // Taken last, when all parts are in and no key is raised; present needs it as soon as it
    // places the keyboard.
    keyboard->restingBounds = keyboard->localBounds();
    return keyboard;
}

void GameUtils::killKeyboard(App& app) {
    dump(app, "removing the keyboard");
    if (!app.globalRegistry.current_game) return;
    const Ref<Group> keyboard = game::wheelTurn(app).keyboard;
    if (!keyboard) return;
    app.globalRegistry.kill_guesses = true;
    // The callback keeps its own reference and so removes this keyboard even if the turn has a
    // newer one by then.
    app.animations.to(keyboard, {.time = 200ms, .delay = 100ms, .alpha = 0, .onComplete = [keyboard] {
                                     killGroup(keyboard);
                                 }});
}

} // namespace glyph
