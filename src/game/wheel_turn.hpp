#pragma once

#include "frame/buttons.hpp"
#include "frame/progress_bar.hpp"
#include "saga/gamedata.hpp"

// What the game module's wheel rules need to know of a wheel level. The wheel game's own pieces
// derive from these.

namespace glyph {

/// One tile of the phrase board.
class PhraseTile : public Group {
public:
    std::string letter;
    /// The cover still hides the letter.
    bool hidden = false;
    /// The letter that was typed on it in solve mode, and the text that shows it.
    std::string letter_guess;
    Ref<Text> letter_guess_obj;

    /// Uncovers the letter. The sound rises with its number.
    virtual void show(int /*sound_number*/ = 1, bool /*silent*/ = false) { hidden = false; }
    void clearGuess() {
        letter_guess.clear();
        if (letter_guess_obj) letter_guess_obj->removeSelf();
    }
};

/// Attached to the page variables.
struct PhraseBoard {
    std::vector<Ref<PhraseTile>> letters;
};

/// The phrase board's group. Like the status panel, it spans the screen from its top-left corner.
class PhrasePanel : public Group {
public:
    int row_count = 1;
    /// The height that it takes on the play screen.
    double set_height = 0;

    /// Lays the current game's phrase out afresh, for the next round.
    virtual void refreshPanel() = 0;
};

class StatusPanel : public Group {
public:
    Ref<Text> coins_value;
};

class MessageLine : public Group {
public:
    /// `on_done` runs when the text has been uncovered, unless the level has been left by then.
    virtual void change(const std::string& text, Color color = cl_white, Task on_done = {}) = 0;
};

/// Its origin is its top centre.
class ActionPanel : public Group {
public:
    Ref<ButtonObject> spin_btn;
};

/// The strip of wedges.
class SpinWheel : public Group {
public:
    /// True while it spins.
    bool active = false;
};

class WheelShell : public Group {
public:
    Ref<SpinWheel> wheel;
};

class WheelPanel : public Group {
public:
    Ref<WheelShell> wheel_shell;
};

enum class PowerupKind { yolo, safe, gamble };

/// Attached to the current game. The play screen fills in the first three.
struct WheelTurn {
    Ref<PhrasePanel> phrase_board;
    Ref<StatusPanel> status_panel;
    Ref<ProgressBarObject> tgt_progress;

    Ref<Text> busts_indicator, spins_indicator, current_cash_val;
    Ref<MessageLine> current_message;

    std::vector<std::string> letters_revealed;
    /// The tiles' letters and guesses, run together.
    std::string phrase_guess;
    /// The value of the wedge on which the last spin stopped.
    std::string spin_result;
    int rounds_complete = 0;
    /// Its result is settled, and nothing may end it a second time.
    bool ended = false;

    Ref<Group> keyboard;
    Ref<ActionPanel> action_panel;
    Ref<WheelPanel> wheel_group;
    /// A power-up is armed for the next spin.
    bool doing_powerup = false;
    std::optional<PowerupKind> powerup_type;

    /// Empty while no wheel is shown.
    Ref<SpinWheel> wheel() const {
        return wheel_group && wheel_group->wheel_shell ? wheel_group->wheel_shell->wheel : Ref<SpinWheel>();
    }
};

} // namespace glyph
