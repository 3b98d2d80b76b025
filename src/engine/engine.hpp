#pragma once

#include "engine/animations.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"

namespace glyph {

/// The display list with its clock, its input and the platform's ports. It does nothing by itself:
/// a platform or a test feeds it time and events, and the same inputs give the same game.
class Engine : public Ports {
public:
    explicit Engine(const Ports& ports);
    Engine(const Engine&) = delete;
    ~Engine();

    Guard guard;
    Timers timers{guard};
    Animations animations{timers};
    Display display;
    Random random;
    /// The program-wide dispatcher, on which the platform's events arrive.
    EventDispatcher runtime;
    Services services;

    /// Plays one frame: completed requests and sounds, then `elapsed` of game time.
    void step(Millis elapsed);
    /// One finger, in design units on the screen.
    void touch(Phase phase, Point onScreen);

    /// Delivers an event of the platform. Not for use from inside another event.
    template <class Event>
    void send(const Event& event) {
        guard.run([&] { runtime.dispatchEvent(event); });
        display.releaseDestroyed();
    }

    /// How long the platform may sleep when no input or reply comes; absent for as long as it likes.
    std::optional<Millis> idleTime() const;
    /// Releases the textures and sounds that nothing has used for a while.
    void collectGarbage();

    /// Notes a picture or sound that was needed and had no fallback.
    void reportMissing(const std::string& file);
    int missingCount() const { return missingCount_; }

private:
    TouchInput input_{display, guard};
    int missingCount_ = 0;
};

} // namespace glyph
