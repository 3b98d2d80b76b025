#pragma once

#include "engine/animations.hpp"
#include "frame/page.hpp"
#include "frame/scenario.hpp"

#include <deque>

namespace glyph {

/// The level being played. Each kind of game attaches its own part: `game.attached<WordGame>()`.
struct CurrentGame : Attachments {
    LevelScenario scenario;
    bool finished_level = false;
    /// Holds the level's clock while a dialog is open.
    bool freeze_time = false;
};

/// The open form's text fields and message labels, by name.
using FormRegistry = std::map<std::string, Ref<Object>>;

/// A sound that is playing; without a channel when nothing plays.
struct SoundHandle {
    std::optional<int> channel;
};

/// Variables that live as long as one screen; a layer may attach a struct of its own.
struct PageVariables : Attachments {
    /// Social-network ids whose pictures the screen still needs, and the placeholders that wait for them.
    std::vector<std::string> fb_icons_needed;
    std::map<std::string, Ref<Object>> fb_icon_images;
};

struct HistoryEntry {
    std::string page_name;
    PageParams params;
};

/// The shared state in memory. Nothing in it is saved.
struct Registry {
    /// Empty while a screen is being built.
    Ref<PageGroup> current_page;
    std::string current_page_name;
    PageParams current_page_params;
    std::string previous_page_name;
    PageParams previous_page_params;
    std::deque<HistoryEntry> backtrack_registry;

    // Cancelled, closed or emptied by every screen change. A handle stored under a name that is in
    // use takes its place, and the earlier timer or animation runs on.
    std::map<std::string, Timer> page_timers;
    std::map<std::string, Animation> page_transitions;
    /// Each clears one more field; the list itself stays.
    std::vector<std::function<void(Registry&)>> registeredPageItems;
    PageVariables registeredPageVariables;
    std::vector<Ref<Object>> fb_icons_needed;
    /// Objects that shrink away while a game modal is open.
    std::vector<Ref<Object>> shrink_these;
    std::optional<FormRegistry> form;
    Ref<Group> webview;
    Ref<Group> activity_indicator;
    Timer game_clock;
    Animation idle_transition;
    Ref<Object> current_text_bubble;

    // Modals
    Ref<Group> modal;
    bool modal_mode = false;
    /// A tap on the modal's overlay does not close it.
    bool lock_close = false;
    std::optional<FormRegistry> subForm;
    Ref<Group> webview_group;
    Ref<Group> contextMenu;

    std::shared_ptr<CurrentGame> current_game;
    // Requests of the wheel game that the one-second tick acts on
    bool killGame = false;
    bool suspendGame = false;
    bool spinning = false;
    bool kill_guesses = false;

    // The server
    /// Absent until reachability is first reported.
    std::optional<bool> online_mode;
    std::optional<std::string> last_execution_url;
    std::optional<std::string> last_execution_response;
    struct {
        bool get_user = false;
    } active_fetches;

    /// The menu music while it plays; one without a channel stands for another app's music.
    std::optional<SoundHandle> menu_audio;

    // Lists
    std::optional<double> last_table_position;
    bool scrollTo = false;
    double tableScrollOffset = 0;

    /// Its values name keys of the player's account that a screen has filled for a while.
    std::map<std::string, std::string> tempData;
    std::map<std::string, Json> globalTempData;
    std::map<std::string, Ref<Object>> display_items;
    std::map<std::string, std::vector<Ref<Object>>> layers;
    Ref<Group> nav_bar;
};

} // namespace glyph
