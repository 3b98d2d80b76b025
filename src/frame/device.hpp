#pragma once

#include "frame/app.hpp"

// Questions about the device that the game runs on.

namespace glyph {

bool isAndroid(const App& app);
bool isIpad(const App& app);
bool isRetina(const App& app);
bool isTall(const App& app);

struct TabletClass {
    bool tablet = false;
    int size = 1; // 1, 2 or 4
    bool operator==(const TabletClass&) const = default;
};
TabletClass isTablet(const App& app);

/// How much taller for its width the content area is than the standard one.
double aspectNormalizer(const App& app);

bool hasFont(const App& app, const std::string& name);
void display_font_names(const App& app);

/// Whole seconds since the epoch, by the device's clock.
std::int64_t os_time(const App& app);
/// The same, less the game content's time offset.
std::int64_t adjusted_os_time(const App& app);

/// Makes the folders of a relative path; false when it cannot, or the path would leave `base`.
bool mkdir(App& app, const std::string& path, Folder base);

} // namespace glyph
