/*
 * Opens an SDL window with an OpenGL ES 2 context and converts pointer positions to the pixels it
 * draws. The video subsystem is the first member, so it starts before the constructor's body
 * creates anything and stops after the context and then the window are gone. The context's
 * attributes are set before the window is created, because SDL reads them at that moment. A step
 * that fails throws one line for the user.
 */
#include "desktop/window/window.hpp"

#include <cmath>
#include <stdexcept>

namespace glyph::desktop {

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value;
}

/// Left alone, SDL would fall back to a window that nobody can see.
std::string driversWithADisplay() {
    if (isSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (isSet("DISPLAY")) return "x11";
    throw std::runtime_error("there is no display to open the window on");
}

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// Shrinks the screen's size to fit the first monitor, with one factor for both sides to keep the
// proportions; it never enlarges. A screen of 1080 by 1920 on a usable 1920 by 1040 gets 976 /
// 1920 = 0.508, so 549 by 976. The factor stops at a quarter, even if the window is then larger
// than the monitor.
PixelSize fittingTheMonitor(PixelSize screen) {
    constexpr int titleBarAndMargin = 64;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return screen;
    const double scale = std::clamp(std::min(static_cast<double>(room.w) / screen.width,
                                             static_cast<double>(room.h - titleBarAndMargin) / screen.height),
                                    0.25, 1.0);
    return {static_cast<int>(std::lround(screen.width * scale)),
            static_cast<int>(std::lround(screen.height * scale))};
}

void askForGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

Window::VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWithADisplay().c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1"); // the first finger on a touch screen is the pointer
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("there is no display to open the window on");
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, PixelSize screen) {
    askForGlEs2();
    const PixelSize size = fittingTheMonitor(screen);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw failure("cannot open the window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw failure("cannot draw with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

PixelSize Window::size() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
    return pixels;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

// A window 800 units wide with 1600 drawable pixels has a density of 2, so (100, 50) becomes (200,
// 100). The density of the width serves both axes, and a width of zero counts as 1 to avoid
// dividing by it.
Point Window::toPixels(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const double density = static_cast<double>(size().width) / std::max(width, 1);
    return {x * density, y * density};
}

} // namespace glyph::desktop
