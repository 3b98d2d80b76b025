#pragma once

#include <memory>

namespace glyph::desktop {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* resource) const {
        release(resource);
    }
};

/// Something that a C library made, with the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace glyph::desktop
