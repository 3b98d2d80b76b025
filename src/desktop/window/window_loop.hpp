#pragma once

#include "desktop/graphics/gl_graphics.hpp"
#include "desktop/net/curl_http.hpp"
#include "desktop/sound/channel_audio.hpp"
#include "desktop/window/window.hpp"

namespace glyph::desktop {

/// Plays an engine in real time: at most one frame for each sixtieth of a second, and none while
/// nothing is due.
class WindowLoop {
public:
    struct Parts {
        Window& window;
        GlGraphics& graphics;
        ChannelAudio& audio;
        CurlHttp& http;
        GameClock& clock;
    };

    WindowLoop(const Parts& parts, Engine& engine) : parts_(parts), engine_(engine) {}

    /// Until the window is closed.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void playFrame();
    Millis sleep() const;
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_Keysym& key);
    void movePointer(Phase phase, int x, int y);
    void cancelTouch();
    void setSuspended(bool suspended);

    Parts parts_;
    Engine& engine_;
    Clock::time_point lastFrame_;
    std::optional<Point> finger_; // while it is down
    bool suspended_ = false;
    bool closed_ = false;
};

/// How long neither the engine nor a port has anything to do; absent for ever.
inline std::optional<Millis> idleTimeOf(const Engine& engine, const ChannelAudio& audio,
                                        const CurlHttp& http) {
    return sooner(engine.idleTime(), sooner(audio.idleTime(), http.idleTime()));
}

std::string systemClipboard();

} // namespace glyph::desktop
