/*
 * Drives the engine from SDL: each turn of the loop plays one frame, or waits for an event while
 * suspended, and then empties the event queue into the engine. A frame is presented only if
 * something was drawn; then the loop sleeps until something is due and steps the clock by the time
 * that passed. Both the sleep and the step are measured from `lastFrame_`, which also restarts on
 * suspending and resuming. A touch lasts from press to release, and its latest point is kept so
 * that it can be cancelled there.
 */
#include "desktop/window/window_loop.hpp"

#include <thread>

namespace glyph::desktop {

namespace {

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr Millis longestFrame = 100ms;
constexpr Millis longestSleep = 60s;
/// A little short of a frame, so that waiting never makes the picture miss the monitor's turn.
constexpr Millis shortestFrame = frameTime - 0.5ms;

std::optional<KeyEvent::Key> editingKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE: return KeyEvent::Key::backspace;
    case SDLK_DELETE: return KeyEvent::Key::forwardDelete;
    case SDLK_LEFT: return KeyEvent::Key::left;
    case SDLK_RIGHT: return KeyEvent::Key::right;
    case SDLK_HOME: return KeyEvent::Key::home;
    case SDLK_END: return KeyEvent::Key::end;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyEvent::Key::enter;
    default: return std::nullopt;
    }
}

} // namespace

std::string systemClipboard() {
    // SDL hands over a copy that the caller has to free, which Owned does on return.
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void WindowLoop::run() {
    SDL_StartTextInput();
    engine_.send(SystemEvent{SystemEvent::Type::applicationStart});
    lastFrame_ = Clock::now();
    while (!closed_) {
        // Given null, SDL leaves the event in the queue, so the loop below still receives it.
        if (suspended_)
            SDL_WaitEvent(nullptr);
        else
            playFrame();
        // After the time that passed before them, so that what they start begins now.
        for (SDL_Event event; !closed_ && SDL_PollEvent(&event);) handle(event);
    }
    engine_.send(SystemEvent{SystemEvent::Type::applicationExit});
}

void WindowLoop::playFrame() {
    engine_.guard.run([this] {
        if (parts_.graphics.drawIfChanged(engine_.display)) parts_.window.present();
    });
    const Millis planned = sleep();
    const Clock::time_point now = Clock::now();
    const Millis elapsed = now - std::exchange(lastFrame_, now);
    // The limit allows for the sleep that was planned: with 2 s planned, 2.01 s count in full, but
    // a stall of 5 s counts as 2.1 s.
    parts_.clock.step(engine_, std::min(elapsed, planned + longestFrame));
}

/// Until something is due or input comes; gives how long after the last frame that was to be at most.
Millis WindowLoop::sleep() const {
    const Millis idle = *sooner(idleTimeOf(engine_, parts_.audio, parts_.http), longestSleep);
    const Millis left = idle - (Clock::now() - lastFrame_);
    // Rounded up to whole milliseconds, as SDL takes an int and a wait rounded down would end
    // before the thing is due. Input ends the wait early and stays queued for run().
    if (idle > shortestFrame && left > 0ms)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left.count())));
    // Holds the frame rate even when input cuts the wait short, so that a moving mouse cannot
    // drive frames faster. It returns at once if that time has passed.
    std::this_thread::sleep_until(lastFrame_ + shortestFrame);
    return idle;
}

void WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) movePointer(Phase::began, event.button.x, event.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) movePointer(Phase::ended, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION: movePointer(Phase::moved, event.motion.x, event.motion.y); break;
    case SDL_TEXTINPUT: engine_.send(KeyEvent{.text = event.text.text}); break;
    case SDL_KEYDOWN: handleKey(event.key.keysym); break;
    case SDL_APP_LOWMEMORY: engine_.send(MemoryWarningEvent{}); break;
    default: break;
    }
}

void WindowLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setSuspended(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setSuspended(false);
    case SDL_WINDOWEVENT_EXPOSED:
    // The window needs its picture again although the display itself has not changed, so
    // drawIfChanged() must be told.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return parts_.graphics.invalidate();
    default: return;
    }
}

// Ordinary characters arrive as SDL_TEXTINPUT, so only the editing keys and Ctrl+V matter here;
// pasted text is sent as if it had been typed.
void WindowLoop::handleKey(const SDL_Keysym& key) {
    if (const auto editing = editingKey(key.sym)) return engine_.send(KeyEvent{*editing});
    if (key.sym != SDLK_v || !(key.mod & KMOD_CTRL)) return;
    if (const std::string text = systemClipboard(); !text.empty()) engine_.send(KeyEvent{.text = text});
}

// A new press first cancels a touch that is still down, and a move or release without one is
// dropped. The position goes from window units to pixels, then to the viewport, then to the
// engine's units: with a viewport that starts at x = 100, pixel 300 is 200 inside the picture.
void WindowLoop::movePointer(Phase phase, int x, int y) {
    if (phase == Phase::began) cancelTouch();
    if (suspended_ || (phase != Phase::began && !finger_)) return;
    const Viewport viewport = Viewport::fitting(engine_.display.screenPixels(), parts_.window.size());
    const Point pixel = parts_.window.toPixels(x, y);
    const Transform toUnits = unitsToPixels(engine_.display, viewport.size).inverse().value();
    const Point point = toUnits(Point{pixel.x - viewport.x, pixel.y - viewport.y});
    finger_ = phase == Phase::ended ? std::nullopt : std::optional(point);
    engine_.touch(phase, point);
}

void WindowLoop::cancelTouch() {
    if (const auto last = std::exchange(finger_, std::nullopt)) engine_.touch(Phase::cancelled, *last);
}

// Repeated events change nothing: a window that is minimized and then hidden suspends once.
// Restarting `lastFrame_` keeps the time spent suspended out of the next step.
void WindowLoop::setSuspended(bool suspended) {
    if (std::exchange(suspended_, suspended) == suspended) return;
    cancelTouch();
    parts_.audio.setPaused(suspended);
    parts_.graphics.invalidate();
    lastFrame_ = Clock::now();
    engine_.send(SystemEvent{suspended ? SystemEvent::Type::applicationSuspend
                                       : SystemEvent::Type::applicationResume});
}

} // namespace glyph::desktop
