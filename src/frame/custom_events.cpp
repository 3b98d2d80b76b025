/*
 * Once a second, collects garbage, refreshes the debug output that is switched on, and sends each
 * stored record to its receiver as an event. start sets up the repeating timer and append feeds
 * the list, which both reach through the state attached to the app.
 */
#include "frame/custom_events.hpp"

#include "frame/errors.hpp"
#include "frame/memory_monitor.hpp"

namespace glyph::customEventDispatcher {
namespace {

struct Records {
    std::vector<std::shared_ptr<CustomEventRecord>> list;
};

EventDispatcher* receiverOf(App& app, const CustomEventRecord& record) {
    return record.displayObject ? record.displayObject->get() : &app.engine.runtime;
}

void timer(App& app) {
    app.engine.collectGarbage();
    if (app.debug.debug_console_mode) app.engine.console.flush();
    if (app.debug.debug_memory) refreshMemoryTexts(app);

    auto& records = app.attached<Records>().list;
    std::erase_if(records, [&app](const auto& record) { return !receiverOf(app, *record); });
    // The loop runs over a copy because a listener may append a record and so grow the list. The
    // receiver is looked up again because an earlier listener may have destroyed it.
    for (const auto& record : std::vector(records))
        if (EventDispatcher* receiver = receiverOf(app, *record))
            fxpcall(app, [&] { receiver->dispatchEvent(record->name, *record); });
}

} // namespace

void append(App& app, std::shared_ptr<CustomEventRecord> record) {
    app.attached<Records>().list.push_back(std::move(record));
}

void start(App& app) {
    app.timers.every(1s, [&app] { timer(app); });
}

} // namespace glyph::customEventDispatcher
