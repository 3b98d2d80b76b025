#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace glyph {

/// Lets a higher layer keep a struct of its own on a record of a lower one, at most one of each type.
class Attachments {
public:
    Attachments() = default;
    Attachments(Attachments&&) = default;
    Attachments& operator=(Attachments&&) = default;

    /// The attached T, made with its defaults at the first call.
    template <class T>
    T& attached() {
        if (T* found = findAttached<T>()) return *found;
        auto made = std::make_shared<T>();
        entries_.push_back({&typeid(T), made});
        return *made;
    }

    template <class T>
    T* findAttached() const {
        for (const Entry& entry : entries_)
            if (*entry.type == typeid(T)) return static_cast<T*>(entry.value.get());
        return nullptr;
    }

    template <class T>
    void detach() {
        std::erase_if(entries_, [](const Entry& entry) { return *entry.type == typeid(T); });
    }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> value;
    };
    std::vector<Entry> entries_;
};

} // namespace glyph
