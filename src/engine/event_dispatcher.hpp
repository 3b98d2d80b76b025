#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace glyph {

enum class ListenerId : unsigned { none };

/// Named, typed events. A listener hears the events of its name and of its type E; it may answer
/// true for "handled". Listeners may be added and removed while an event is being delivered.
class EventDispatcher {
public:
    template <class E, class Listener>
    ListenerId addEventListener(std::string_view name, Listener listener) {
        return add(name, typeid(E), [listener = std::move(listener)](const void* raw) mutable {
            const E& event = *static_cast<const E*>(raw);
            if constexpr (std::is_void_v<decltype(listener(event))>) {
                listener(event);
                return false;
            } else {
                return listener(event);
            }
        });
    }

    /// For an event type that carries its own name as `E::eventName`.
    template <class E, class Listener>
    ListenerId on(Listener listener) {
        return addEventListener<E>(E::eventName, std::move(listener));
    }

    void removeEventListener(ListenerId id);
    bool hasEventListener(std::string_view name) const;

    /// Runs the listeners in the order in which they were added; true when one handled the event.
    template <class E>
    bool dispatchEvent(std::string_view name, const E& event) {
        return dispatch(name, typeid(E), &event);
    }

    template <class E>
    bool dispatchEvent(const E& event) {
        return dispatchEvent(E::eventName, event);
    }

protected:
    void removeAllListeners();

private:
    struct Entry {
        ListenerId id;
        std::string name;
        const std::type_info* type;
        std::function<bool(const void*)> call;
        bool removed = false;
    };

    ListenerId add(std::string_view name, const std::type_info& type, std::function<bool(const void*)> call);
    bool dispatch(std::string_view name, const std::type_info& type, const void* event);

    std::vector<std::shared_ptr<Entry>> listeners_;
    unsigned lastId_ = 0;
};

} // namespace glyph
