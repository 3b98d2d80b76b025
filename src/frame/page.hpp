#pragma once

#include "engine/object.hpp"
#include "frame/json.hpp"

namespace glyph {

enum class Transition { fade, slide, circle, none };

/// What a screen change is given. Each screen reads only its own members.
struct PageParams {
    Transition transition = Transition::fade;
    /// The centre of the circle transition, from the centre of the screen.
    double circle_x = 0, circle_y = 0;
    /// The screen is opened again with the `result` of the request that its first opening started.
    bool api_call = false;
    bool backtracking = false;
    /// Runs once when the transition has finished. A constructor may set it on the registry's copy.
    Task onLoad;

    std::optional<int> level;
    bool level_complete = false;
    bool new_level = false;
    Task continue_function;
    Json result;
    int offset = 0;
    std::optional<std::string> url;
    std::optional<std::string> match_id;
    std::optional<std::string> game_id;
    Json category;
    bool completed = false;
    std::optional<std::string> bounce_to_match;
    bool florish = false;
    bool just_completed = false;

    // A list of players
    Json users, extra_users;
    std::optional<std::string> mode, type;

    // The top bar
    std::optional<std::string> topbar_title;
    std::optional<std::string> backtrack_page;
    std::shared_ptr<const PageParams> backtrack_params;
    std::optional<std::string> backtrack_title;
    Task backtrack_function;
};

/// Parameters written by a developer; a transition that is none of the four counts as "none".
PageParams readPageParams(const Json& record);
Json toJson(const PageParams& params);

/// The overlay of a page tutorial: the part that scrolls with the content and the part that stays.
struct TutorialRecord {
    Ref<Group> scroll;
    Ref<Group> fixed;
};

/// The group that a screen's constructor returns.
class PageGroup : public Group {
public:
    std::string page_name;
    /// Runs once when the transition has finished.
    Task loadingCallback;
    /// Popped in one after another after the transition.
    std::vector<Ref<Object>> to_reveal;
    /// Bars that stand still during a slide.
    std::vector<Ref<Object>> skip_slide;

    std::optional<TutorialRecord> tutorial;
    /// A list screen's content.
    Ref<Group> scroll_group;
    /// Where a game puts its panels.
    Ref<Group> play_group;
};

} // namespace glyph
