/*
 * Keeps listeners in the order added and matches them by name and exact type. Each entry is
 * shared, so a running dispatch and the list can hold it together.
 */
#include "engine/event_dispatcher.hpp"

#include <algorithm>

namespace glyph {

ListenerId EventDispatcher::add(std::string_view name, const std::type_info& type,
                                std::function<bool(const void*)> call) {
    // Ids start at 1, which leaves 0 for ListenerId::none.
    const ListenerId id{++lastId_};
    listeners_.push_back(std::make_shared<Entry>(Entry{id, std::string(name), &type, std::move(call)}));
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    const auto found = std::ranges::find(listeners_, id, &Entry::id);
    // An unknown id, or one already removed, is ignored.
    if (found == listeners_.end()) return;
    (*found)->removed = true;
    listeners_.erase(found);
}

void EventDispatcher::removeAllListeners() {
    for (const auto& entry : listeners_) entry->removed = true;
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(std::string_view name) const {
    return std::ranges::any_of(listeners_, [name](const auto& entry) { return entry->name == name; });
}

bool EventDispatcher::dispatch(std::string_view name, const std::type_info& type, const void* event) {
    // The copy keeps a running listener alive when it removes itself.
    const auto listeners = listeners_;
    // A handled event still reaches the remaining listeners. One added during delivery is not in
    // the copy and waits for the next event.
    bool handled = false;
    for (const auto& entry : listeners)
        if (!entry->removed && entry->name == name && *entry->type == type) handled |= entry->call(event);
    return handled;
}

} // namespace glyph
