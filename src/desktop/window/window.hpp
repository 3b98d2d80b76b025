#pragma once

#include "desktop/graphics/surface.hpp"
#include "desktop/system/owned.hpp"
#include "engine/geometry.hpp"

#include <SDL.h>

namespace glyph::desktop {

/// A resizable window with the proportions of the device's screen, as large as the monitor allows.
class Window : public Surface {
public:
    /// Throws a std::runtime_error with one line for the user.
    Window(const std::string& title, PixelSize screen);

    void makeCurrent() override;
    PixelSize size() const override;
    void present();
    /// A pointer's position in pixels; on a dense monitor the system counts in larger steps.
    Point toPixels(int x, int y) const;

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
    };

    VideoSystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
};

} // namespace glyph::desktop
