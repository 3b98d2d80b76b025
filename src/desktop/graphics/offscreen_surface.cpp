/*
 * Gives OpenGL ES 2 a place to draw without a window, in an EGL pbuffer. Construction opens the
 * display, picks a configuration and creates the buffer and the context, but binds nothing.
 * makeCurrent does the binding and is also where a context that could not be created is reported,
 * so it has to come before drawing.
 */
#include "desktop/graphics/surface.hpp"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace glyph::desktop {

namespace {

// The display is shared by the whole process and stays open: closing it would unload the driver
// from under every other surface.
EGLDisplay openDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // Without the surfaceless platform the display is EGL_NO_DISPLAY, which eglInitialize refuses,
    // so that case falls through to the default display too.
    if (eglInitialize(display, nullptr, nullptr)) return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (eglInitialize(display, nullptr, nullptr)) return display;
    throw std::runtime_error("there is no EGL driver to draw with");
}

EGLConfig chooseConfig(EGLDisplay display) {
    // clang-format off
    constexpr EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // A failed call leaves count at 0, just as no match does, so one test covers both.
    eglChooseConfig(display, wanted, &config, 1, &count);
    if (count == 0) throw std::runtime_error("the EGL driver cannot draw off screen with OpenGL ES 2");
    return config;
}

class OffscreenSurface : public Surface {
public:
    explicit OffscreenSurface(PixelSize size) : size_(size) {
        const EGLConfig config = chooseConfig(display_);
        const EGLint extent[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        // eglCreateContext makes a context for the API that the thread has bound, so this comes
        // first.
        eglBindAPI(EGL_OPENGL_ES_API);
        buffer_ = eglCreatePbufferSurface(display_, config, extent);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    }

    ~OffscreenSurface() override {
        // EGL puts off destroying what is still current, so the thread lets go first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglDestroySurface(display_, buffer_);
    }

    void makeCurrent() override {
        // With nothing current, eglGetCurrentContext returns EGL_NO_CONTEXT, which would equal a
        // context_ that failed; hence the first test.
        if (context_ && eglGetCurrentContext() == context_) return;
        if (!context_ || !eglMakeCurrent(display_, buffer_, buffer_, context_))
            throw std::runtime_error("the EGL driver gave no OpenGL ES 2 context");
    }

    PixelSize size() const override { return size_; }

private:
    PixelSize size_;
    EGLDisplay display_ = openDisplay();
    EGLSurface buffer_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

} // namespace

std::unique_ptr<Surface> makeOffscreenSurface(PixelSize size) {
    return std::make_unique<OffscreenSurface>(size);
}

} // namespace glyph::desktop
