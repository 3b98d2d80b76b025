/*
 * Drives the game from outside: each entry point runs callbacks and then frees what they
 * destroyed, once none of them is still running.
 */
#include "engine/engine.hpp"

namespace glyph {

Engine::Engine(const Ports& ports) : Ports(ports), display(graphics, timers, device.info()) {
    display.onMissingPicture = [this](const std::string& file) { reportMissing(file); };
}

// Native widgets tell their service when they go, so the objects end before the services.
Engine::~Engine() {
    // Clearing runs onDestroyed() callbacks, so services and timers must still be there.
    display.clear();
    services = {};
    timers.clear();
}

// Replies run before the clock advances, so timers and animations in this frame see their results.
// Each task has its own guard run, so with an error handler set, one failure does not drop the
// rest.
void Engine::step(Millis elapsed) {
    for (const Task& task : http.takeCompleted()) guard.run(task);
    for (const Task& task : audio.takeCompleted()) guard.run(task);
    timers.advance(elapsed, [this] { animations.update(); });
    display.releaseDestroyed();
}

void Engine::touch(Phase phase, Point onScreen) {
    input_.touch(phase, onScreen);
    display.releaseDestroyed();
}

std::optional<Millis> Engine::idleTime() const {
    return animations.moving() ? Millis{} : timers.untilNext();
}

void Engine::collectGarbage() {
    graphics.collectGarbage();
    audio.collectGarbage();
}

void Engine::reportMissing(const std::string& file) {
    ++missingCount_;
    console.print("missing or broken file: " + file);
}

} // namespace glyph
