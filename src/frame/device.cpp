/*
 * Answers questions about the device from what the engine reports, such as model, pixel size,
 * orientation, fonts and clock, and from the shape of the content area. Nothing is kept between
 * calls.
 */
#include "frame/device.hpp"

#include "frame/log.hpp"
#include "frame/tables.hpp"

namespace glyph {

bool isAndroid(const App& app) {
    const DeviceInfo& device = app.engine.device.info();
    return device.platformName == "Android" || device.model == "Kindle Fire";
}

bool isIpad(const App& app) {
    return app.engine.device.info().model == "iPad";
}

bool isRetina(const App& app) {
    return app.display.contentScale().x == 0.5;
}

bool isTall(const App& app) {
    return gameHeight(app) / gameWidth(app) > 1.7;
}

// The longer pixel side decides, so orientation does not matter: from 2048 the size is 4, from
// 1024 to 2047 it is 2, and below that the device is no tablet. The iPhone models are ruled out
// first, whatever their pixel count.
TabletClass isTablet(const App& app) {
    const DeviceInfo& device = app.engine.device.info();
    if (device.model == "iPhone" || device.model == "iPhone Simulator") return {};
    const int longer = std::max(device.pixelWidth, device.pixelHeight);
    if (longer >= 2048) return {true, 4};
    return longer >= 1024 ? TabletClass{true, 2} : TabletClass{};
}

double aspectNormalizer(const App& app) {
    const Orientation held = app.engine.device.orientation();
    const bool landscape = held == Orientation::landscapeLeft || held == Orientation::landscapeRight;
    // Height over width, turned upside down for landscape. With a standard of 480 by 320, a
    // portrait area of 640 by 320 gives 2 / 1.5, about 1.33.
    const double standard = app.overall_config.standard_height / app.overall_config.standard_width;
    return gameHeight(app) / gameWidth(app) / (landscape ? 1 / standard : standard);
}

bool hasFont(const App& app, const std::string& name) {
    return in_table(name, app.engine.graphics.fontNames());
}

void display_font_names(const App& app) {
    for (const std::string& name : app.engine.graphics.fontNames()) logLine(app, "FONT: " + name);
}

std::int64_t os_time(const App& app) {
    return app.engine.device.clock();
}

std::int64_t adjusted_os_time(const App& app) {
    return os_time(app) - app.GameContent.info.time_offset.value_or(0);
}

bool mkdir(App& app, const std::string& path, Folder base) {
    return path.empty() || app.engine.files.makeFolders(base, path);
}

} // namespace glyph
