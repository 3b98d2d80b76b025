#pragma once

#include "engine/error.hpp"

#include <concepts>
#include <memory>

namespace glyph {

/// A checked handle to a display object. It tests false once the object is destroyed, and throws
/// an Error when it is used then. It never keeps the object alive: only the tree does.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<const bool> alive, T* object) : alive_(std::move(alive)), object_(object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : alive_(other.alive_), object_(other.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* object = get()) return *object;
        throw Error(alive_ ? "use of a destroyed display object" : "use of an absent display object");
    }

    /// The same object as another type; empty when it is not of that type.
    template <class U>
    Ref<U> as() const {
        U* object = dynamic_cast<U*>(get());
        return object ? Ref<U>(alive_, object) : Ref<U>();
    }

    /// Two handles are equal when they were taken from the same object, even after its end.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return alive_ == other.alive_;
    }

private:
    template <class U>
    friend class Ref;

    std::shared_ptr<const bool> alive_;
    T* object_ = nullptr;
};

} // namespace glyph
