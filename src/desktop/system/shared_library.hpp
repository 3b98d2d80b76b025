#pragma once

#include <string>

namespace glyph::desktop {

/// A library that is opened when it is first needed, not when the program starts, so that a launch
/// does not wait for what the first frame never uses. It stays open until the program ends: sound
/// and network libraries keep threads of their own.
class SharedLibrary {
public:
    /// Throws Error when the library cannot be opened.
    explicit SharedLibrary(const char* file);
    SharedLibrary(const SharedLibrary&) = delete;

    /// Throws Error when the library has no such function. `Function` is the pointer's type, which
    /// `decltype(&name)` gives from the library's header without linking to it.
    template <class Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    std::string file_;
    void* handle_;
};

} // namespace glyph::desktop
