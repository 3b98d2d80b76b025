#pragma once

#include "frame/app.hpp"

// Lives and level progress, as the saga layer counts them. Lives that were never set count as full.

namespace glyph::user {

/// Gives back the lives whose time has come; true when the record was refilled.
bool updateLifeInfo(App& app);
/// Takes one life and moves the refill time on. The caller saves.
void dockLife(App& app);

/// The level after the highest completed one.
int currentAttainedLevel(const App& app);
/// The highest paywall level among the level records; 0 when there is none.
int lastPaywall(const App& app);
/// The points cached for the level being played.
int getCurrentWinnings(const App& app);

bool frameworkLifeRefill(App& app);
bool gameLifeRefill(App& app);

} // namespace glyph::user
