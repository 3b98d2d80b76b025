/*
 * Records the call stack when an Error is built, because unwinding has already discarded those
 * frames by the time a handler catches it.
 */
#include "engine/error.hpp"

#include <unwind.h>

namespace glyph {

std::vector<std::uintptr_t> captureStack() {
    using Stack = std::vector<std::uintptr_t>;
    Stack stack;
    _Unwind_Backtrace(
        [](_Unwind_Context* context, void* data) {
            constexpr std::size_t deepest = 48;
            Stack& frames = *static_cast<Stack*>(data);
            frames.push_back(_Unwind_GetIP(context));
            // Any code but _URC_NO_REASON stops the walk, here at 48 frames.
            return frames.size() < deepest ? _URC_NO_REASON : _URC_END_OF_STACK;
        },
        &stack);
    return stack;
}

Error::Error(const std::string& what, std::source_location where)
    : std::runtime_error(what), where_(where), stack_(captureStack()) {}

} // namespace glyph
