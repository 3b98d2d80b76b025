#include "frame/memory_monitor.hpp"

#include "frame/display_utils.hpp"
#include "frame/format.hpp"
#include "frame/log.hpp"

namespace glyph {
namespace {

using Census = std::map<std::string, std::size_t>;

struct MemoryMonitor {
    Ref<Text> memoryUsage, textureMemoryUsage;
    Census old_global_names;
};

void replaceText(App& app, Ref<Text>& label, const std::string& text, Point at, Color color = {}) {
    killGroup(label);
    label = app.display.newText(text, at.x, at.y, {.size = 14});
    label->fill = color;
}

Census countEverything(const App& app) {
    const Registry& registry = app.globalRegistry;
    return {
        {"display objects", app.display.liveCount()},
        {"timers", app.timers.liveCount()},
        {"animations", app.animations.liveCount()},
        {"page_timers", registry.page_timers.size()},
        {"page_transitions", registry.page_transitions.size()},
        {"backtrack_registry", registry.backtrack_registry.size()},
        {"display_items", registry.display_items.size()},
        {"tempData", registry.tempData.size()},
        {"globalTempData", registry.globalTempData.size()},
        {"user", app.user.info ? app.user.info->account.size() : 0},
    };
}

} // namespace

void createMemoryTexts(App& app) {
    MemoryMonitor& monitor = app.attached<MemoryMonitor>();
    replaceText(app, monitor.memoryUsage, "memory: 0", {360, 275});
    replaceText(app, monitor.textureMemoryUsage, "texture memory: 0", {500, 275});
}

void refreshMemoryTexts(App& app) {
    MemoryMonitor& monitor = app.attached<MemoryMonitor>();
    const std::size_t kilobytes = app.engine.device.memoryInUse() / 1024;
    const double megabytes = static_cast<double>(app.engine.graphics.textureBytes()) / 1e6;
    replaceText(app, monitor.memoryUsage, "memory: " + std::to_string(kilobytes), {170, 5},
                Color::from255(40, 0, 0));
    replaceText(app, monitor.textureMemoryUsage, "textureMemory: " + numberText(megabytes), {170, 20},
                Color::from255(20, 0, 0));
}

void takeCensus(App& app) {
    const Census now = countEverything(app);
    const Census before = std::exchange(app.attached<MemoryMonitor>().old_global_names, now);
    Json fresh = Json::object();
    Json changed = Json::object();
    for (const auto& [name, entries] : now) {
        if (!before.contains(name))
            fresh[name] = entries;
        else if (before.at(name) != entries)
            changed[name] = static_cast<std::int64_t>(entries - before.at(name));
    }
    dump(app, now, "ALL GLOBALS");
    dump(app, fresh, "NEW GLOBALS");
    dump(app, changed, "ADDED TO TABLE");
    dump(app, now.size(), "gct");
}

} // namespace glyph
