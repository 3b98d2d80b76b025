#pragma once

#include "frame/app.hpp"

namespace glyph {

/// Dispatched to its receiver once a second, as the event of its own name. A producer may derive from it.
struct CustomEventRecord {
    virtual ~CustomEventRecord() = default;

    std::string name;
    /// Absent means the program-wide dispatcher. The record is dropped once the object is gone.
    std::optional<Ref<Object>> displayObject;
};

namespace customEventDispatcher {

void append(App& app, std::shared_ptr<CustomEventRecord> record);
/// Starts the tick, which runs every second for the life of the app.
void start(App& app);

} // namespace customEventDispatcher
} // namespace glyph
