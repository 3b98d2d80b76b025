/*
 * Builds the desktop parts and lends them to the engine as ports. With a window, run hands the
 * parts to a WindowLoop; headless, wait moves the game clock on by itself. Whether the window
 * pointer is null is what tells the two modes apart after construction, in run and for the
 * clipboard.
 */
#include "desktop/platform.hpp"

#include "desktop/system/device.hpp"
#include "desktop/system/disk_files.hpp"
#include "desktop/system/heap.hpp"
#include "desktop/window/window_loop.hpp"

#include <fstream>

namespace glyph::desktop {

namespace {

std::unique_ptr<Window> windowFor(const Options& options, const DeviceInfo& device) {
    if (options.headless) return nullptr;
    return std::make_unique<Window>(options.windowTitle, PixelSize{device.pixelWidth, device.pixelHeight});
}

} // namespace

struct Platform::Parts {
    explicit Parts(const Options& options)
        : console(options.console), files(options.data, options.assets),
          device(options, files.dataFolder(), clock), window(windowFor(options, device.info())),
          graphics(files, device.info(), clock, window.get()), audio(files, clock, options.headless),
          http(files, clock, options.headless) {}

    // Members are built in this order, whatever the initialiser list says: the clock and files
    // come before the device, the device before the window, and the window before the graphics
    // that take it. Moving one up would hand an unbuilt part to another.
    GameClock clock;
    TextConsole console;
    DiskFiles files;
    SimulatedDevice device;
    std::unique_ptr<Window> window;
    GlGraphics graphics;
    ChannelAudio audio;
    CurlHttp http;
    std::string clipboard; // headless only
};

Platform::Platform(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    returnLargeBlocksWhenFreed();
}

// Defined here because unique_ptr can delete Parts only where the type is complete.
Platform::~Platform() = default;

Ports Platform::ports() {
    return {parts_->device, parts_->console, parts_->files, parts_->graphics, parts_->audio, parts_->http};
}

std::filesystem::path Platform::dataFolder() const {
    return parts_->files.dataFolder();
}

void Platform::run(Engine& engine) {
    if (!parts_->window) throw Error("a headless platform has no window to run");
    WindowLoop({*parts_->window, parts_->graphics, parts_->audio, parts_->http, parts_->clock}, engine).run();
}

void Platform::wait(Engine& engine, Millis span) {
    // Subtracting fractions of a millisecond can leave a tiny rest, which would otherwise cost one
    // more step.
    constexpr Millis rounding{1e-6};
    Millis left = std::max(span, Millis{});
    do {
        // Frames in which nothing is due are played as one.
        const Millis idle = idleTimeOf(engine, parts_->audio, parts_->http).value_or(left);
        // Whole frames only, at least one, and never past the end of the span. With 10 frames left
        // and 3.5 idle, this step covers 3 and leaves 7; an idle time of zero gives a single
        // frame. A span of zero still makes one step, of no length.
        const Millis elapsed = std::min(left, frameTime * std::max(std::floor(idle / frameTime), 1.0));
        parts_->clock.step(engine, elapsed);
        left -= elapsed;
    } while (left > rounding);
}

void Platform::turnDevice(Engine& engine, Orientation orientation) {
    // The device turns first, so that whatever the event sets off finds it already turned.
    parts_->device.turn(orientation);
    engine.send(OrientationEvent{orientation});
}

void Platform::draw(Engine& engine) {
    parts_->graphics.drawNow(engine.display);
}

void Platform::screenshot(Engine& engine, const std::filesystem::path& file) {
    // The picture is made before the file is opened, since opening empties an existing file and a
    // failure in drawing would lose it.
    const std::string content =
        encodePicture(parts_->graphics.screenshot(engine.display), PictureFormat::png);
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the test brings out errors that would otherwise wait in the buffer until the
    // stream closes. A file that did not open fails here too.
    if (!(out << content << std::flush)) throw Error("cannot write " + file.string());
}

Color Platform::pixelAt(Engine& engine, Point point) {
    return parts_->graphics.pixelAt(engine.display, point);
}

std::vector<std::string> Platform::takePlayedSounds() {
    return parts_->audio.takePlayed();
}

std::vector<std::string> Platform::takeOpenedAddresses() {
    return parts_->device.takeOpenedAddresses();
}

std::string Platform::clipboard() const {
    return parts_->window ? systemClipboard() : parts_->clipboard;
}

void Platform::setClipboard(const std::string& text) {
    if (parts_->window)
        SDL_SetClipboardText(text.c_str());
    else
        parts_->clipboard = text;
}

} // namespace glyph::desktop
