// A window that reports what the platform hands the engine, one line of JSON each, so that a script
// can drive the real window and check the answers: the content area and the device's screen at the
// start, every touch in design units, and each suspend and resume. The scene is still, so the process should
// sleep.

#include "desktop/platform.hpp"
#include "desktop/scratch_folder.hpp"

#include <fmt/format.h>

#include <iostream>

namespace glyph {
namespace {

void say(const std::string& line) {
    std::cout << line << std::endl;
}

std::string_view phaseName(Phase phase) {
    switch (phase) {
    case Phase::began: return "began";
    case Phase::moved: return "moved";
    case Phase::ended: return "ended";
    case Phase::cancelled: return "cancelled";
    }
    return "";
}

/// Marks the corners and the middle of the content area, so that a screenshot shows where it lies.
void addLandmarks(Display& display, Size content) {
    display.newScreenRect({0.85, 0.85, 0.85});
    for (const double x : {10.0, content.width - 10})
        for (const double y : {10.0, content.height - 10}) display.newRect(x, y, 20, 20, {0.8, 0, 0});
    display.newText("Glyph Tumble", content.width / 2, content.height / 2, {.size = 30})->fill = {0, 0, 0};
}

void reportTouches(Display& display) {
    const auto finger = display.newCircle(-100, -100, 8, {0, 0.3, 0.9});
    const auto pad = display.stage()->child(0);
    pad->onTouch([&display, finger](const TouchEvent& event) {
        if (event.phase == Phase::began) display.setFocus(event.target);
        if (event.phase == Phase::ended || event.phase == Phase::cancelled) display.setFocus({});
        finger->place(event.x, event.y);
        say(fmt::format(R"({{"touch": "{}", "x": {:.2f}, "y": {:.2f}}})", phaseName(event.phase), event.x,
                        event.y));
        return true;
    });
}

void reportSystemEvents(Engine& engine) {
    engine.runtime.on<SystemEvent>([](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationSuspend) say(R"({"system": "suspend"})");
        if (event.type == SystemEvent::Type::applicationResume) say(R"({"system": "resume"})");
    });
}

int run(const std::string& device) {
    const desktop::ScratchFolder data;
    desktop::Platform platform({.data = data.path(),
                                .assets = GLYPH_ASSETS_DIR,
                                .device = device,
                                .windowTitle = "Glyph Tumble window probe",
                                .console = [](std::string_view line) { std::cerr << line << '\n'; }});
    Engine engine(platform.ports());
    const Size content{engine.display.content.width, engine.display.content.height};
    addLandmarks(engine.display, content);
    reportTouches(engine.display);
    reportSystemEvents(engine);
    const Size screen = engine.display.screenPixels();
    say(fmt::format(R"({{"content": [{}, {}], "screen": [{}, {}], "stretched": {}}})", content.width,
                    content.height, screen.width, screen.height,
                    engine.display.content.scale == ScaleMode::zoomStretch));
    platform.run(engine);
    return 0;
}

} // namespace
} // namespace glyph

int main(int argc, char** argv) {
    const std::vector<std::string> options(argv + 1, argv + argc);
    if (options.size() > 2 || (options.size() == 2 && options[0] != "--device") || options.size() == 1) {
        std::cerr << "usage: glyph-window-probe [--device NAME]\n";
        return 2;
    }
    try {
        return glyph::run(options.empty() ? "iphone5" : options[1]);
    } catch (const std::exception& fault) {
        std::cerr << "glyph-window-probe: " << fault.what() << '\n';
        return 1;
    }
}
