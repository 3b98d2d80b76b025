/*
 * Runs the engine with its phone services and turns a test's taps and drags into touches. Network
 * access goes to the rig's own HeldHttp, the other ports come from the platform. A restart keeps
 * the data folder, so what services saved can be read by the next engine.
 */
#include "desktop/services_rig.hpp"

namespace glyph::desktop {

ServicesRig::ServicesRig() {
    restart();
}

void ServicesRig::restart(std::int64_t clock) {
    // The engine goes first, because it works with the ports of the platform that the next line
    // replaces.
    engine.reset();
    platform.emplace(Options{.data = data, .assets = GLYPH_ASSETS_DIR, .headless = true, .clock = clock});
    const Ports real = platform->ports();
    engine.emplace(Ports{real.device, real.console, real.files, real.graphics, real.audio, http});
    installServices(*engine, *platform);
}

void ServicesRig::tap(Point point) {
    engine->touch(Phase::began, point);
    engine->touch(Phase::ended, point);
}

void ServicesRig::tap(const std::string& label) {
    const auto all = labels();
    const auto found = std::ranges::find(all, label, [](const Ref<Text>& each) { return each->text; });
    // On failure ASSERT_NE leaves only this function, and the calling test carries on. With
    // several equal labels the first is tapped, and those of the stage come before those of the
    // overlay.
    ASSERT_NE(found, all.end()) << label << " is not among " << testing::PrintToString(texts());
    tap((*found)->contentBounds().center());
    wait();
}

void ServicesRig::drag(Point from, Point to) {
    engine->touch(Phase::began, from);
    engine->touch(Phase::moved, to);
    engine->touch(Phase::ended, to);
}

std::vector<Ref<Text>> ServicesRig::labels() const {
    std::vector<Ref<Text>> found;
    for (const Ref<Group>& root : {engine->display.stage(), engine->display.overlay()})
        forEachShown(*root, [&found](Object& object) {
            // The conversion yields an empty reference for anything that is not text, so shapes
            // and groups drop out.
            if (const auto label = refTo(object).as<Text>()) found.push_back(label);
        });
    return found;
}

std::vector<std::string> ServicesRig::texts() const {
    std::vector<std::string> found;
    for (const Ref<Text>& label : labels()) found.push_back(label->text);
    return found;
}

} // namespace glyph::desktop
