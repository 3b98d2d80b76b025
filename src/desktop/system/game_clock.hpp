#pragma once

#include "engine/engine.hpp"

namespace glyph::desktop {

/// The game time that the platform has played, over all the engines that it has driven.
class GameClock {
public:
    /// Inside a frame this is the moment of the timer that is firing.
    Millis now() const { return timers_ ? offset_ + timers_->now() : offset_; }

    void step(Engine& engine, Millis elapsed) {
        const Following following(*this, engine.timers);
        engine.step(elapsed);
    }

private:
    struct Following {
        Following(GameClock& follower, const Timers& timers) : clock(follower) {
            clock.offset_ -= timers.now();
            clock.timers_ = &timers;
        }
        ~Following() {
            clock.offset_ = clock.now();
            clock.timers_ = nullptr;
        }
        GameClock& clock;
    };

    Millis offset_{};
    const Timers* timers_ = nullptr;
};

/// The shorter of two waits, where absent means for ever.
inline std::optional<Millis> sooner(std::optional<Millis> one, std::optional<Millis> other) {
    if (!one || !other) return one ? one : other;
    return std::min(*one, *other);
}

} // namespace glyph::desktop
