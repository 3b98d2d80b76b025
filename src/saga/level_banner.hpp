#pragma once

#include "saga/levels.hpp"

namespace glyph::saga {

struct LevelBanner {
    Ref<Rect> dim;
    Ref<Group> band;
};

/// Dims the screen; a banner that tells the result drops in, bounces and leaves. Then `onGone` runs,
/// unless the player has left the screen.
void dropLevelBanner(App& app, const Ref<PageGroup>& screen, bool won,
                     std::function<void(const LevelBanner&)> onGone);

/// The saga layer's GameOutcome: a lost level costs a life, and the banner leads to the level's modal.
void endLevel(App& app, const OutcomeOptions& outcome);

} // namespace glyph::saga
