#pragma once

#include "frame/app.hpp"
#include "frame/operations.hpp"

namespace glyph::matches {

/// The category shop. It is built twice: first to fetch, then from the `result`. With `bounce_to_match` it
/// lists the locked categories only, and buying one starts that match's next game.
Ref<PageGroup> categories(App& app, const PageParams& params);
/// The player's progress in the `category`.
Ref<PageGroup> categorysummary(App& app, const PageParams& params);
/// Draws a phrase of the `category` for the game to come, and moves on to "play".
Ref<PageGroup> playcategory(App& app, const PageParams& params);
/// The choice of a category for the next game of the match `match_id`.
Ref<PageGroup> setcategory(App& app, const PageParams& params);
Ref<PageGroup> matchsummary(App& app, const PageParams& params);

/// For a game with `left_nav`; this one defines no left bar: `app.attached<LeftNavigation>()`.
struct LeftNavigation {
    Slot<Ref<Group>()> GetLeftBar{"GetLeftBar"};
};

} // namespace glyph::matches
