#pragma once

#include "frame/buttons.hpp"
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
};

/// Attached to the page variables.
struct PhraseBoard {
    std::vector<Ref<PhraseTile>> letters;
};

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

/// Attached to the current game.
struct WheelTurn {
    std::vector<std::string> letters_revealed;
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
