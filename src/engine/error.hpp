#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

namespace glyph {

using Task = std::function<void()>;

/// The return addresses of the present call stack, innermost first.
std::vector<std::uintptr_t> captureStack();

/// A fault that ends the present event and is then reported. It remembers where it was raised.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what, std::source_location where = std::source_location::current());

    const std::source_location& where() const { return where_; }
    const std::vector<std::uintptr_t>& stack() const { return stack_; }

private:
    std::source_location where_;
    std::vector<std::uintptr_t> stack_;
};

/// Stands between the event loop and every callback, so that one fault never stops the loop.
struct Guard {
    /// Without a handler the fault goes on to whoever drives the engine.
    std::function<void(const std::exception&)> onError;

    /// False when the body failed.
    template <class Body>
    bool run(Body&& body) const {
        try {
            body();
            return true;
        } catch (const std::exception& error) {
            if (!onError) throw;
            onError(error);
            return false;
        }
    }
};

} // namespace glyph
