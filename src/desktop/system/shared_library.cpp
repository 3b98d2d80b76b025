/*
 * Opens a library with dlopen and finds its functions by name, turning either failure into an
 * Error that begins with the library's file name.
 */
#include "desktop/system/shared_library.hpp"

#include "engine/error.hpp"

#include <dlfcn.h>

namespace glyph::desktop {

SharedLibrary::SharedLibrary(const char* file)
    : file_(file), handle_(::dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle_) throw Error(file_ + " cannot be opened: " + ::dlerror());
}

void* SharedLibrary::address(const char* name) const {
    void* found = ::dlsym(handle_, name);
    if (!found) throw Error(file_ + " has no " + name);
    return found;
}

} // namespace glyph::desktop
