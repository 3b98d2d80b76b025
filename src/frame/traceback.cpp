#include "frame/traceback.hpp"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace glyph {
namespace {

void ignoreFault(void*, const char*, int) {}

/// Only the symbol table is asked, so that no build needs debug information.
std::string symbolAt(std::uintptr_t address) {
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, ignoreFault, nullptr);
    const char* symbol = nullptr;
    const auto keep = [](void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
        *static_cast<const char**>(data) = name;
    };
    if (state) backtrace_syminfo(state, address - 1, keep, ignoreFault, static_cast<void*>(&symbol));
    if (!symbol) return {};
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : symbol;
}

/// The function's own name without its arguments; empty for what is not the game's.
std::string shortName(std::string symbol) {
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (auto at = symbol.find(anonymous); at != std::string::npos; at = symbol.find(anonymous))
        symbol.erase(at, anonymous.size());

    // In an optimised build a lambda survives only as an argument of the library's wrapper.
    constexpr std::string_view ours = "glyph::";
    const auto lambda = symbol.find("::{lambda");
    if (!symbol.starts_with(ours)) {
        const auto enclosing = symbol.find("), glyph::");
        if (lambda == std::string::npos || enclosing > lambda ||
            symbol.find("_M_invoke") == std::string::npos)
            return {};
        symbol.erase(0, enclosing + 3);
    }
    const std::string name = symbol.substr(ours.size(), symbol.find_first_of("(<[") - ours.size());
    return lambda == std::string::npos ? name : name + " (callback)";
}

} // namespace

std::string tracebackText(const std::vector<std::uintptr_t>& stack) {
    constexpr int mostLines = 16;
    std::string text = "stack traceback:";
    std::string previous;
    int lines = 0;
    for (const std::uintptr_t address : stack) {
        std::string name = shortName(symbolAt(address));
        if (name.empty() || name == previous || name == "captureStack" || name == "Error::Error") continue;
        text += "\n\t" + name;
        previous = std::move(name);
        if (++lines == mostLines) break;
    }
    return text;
}

} // namespace glyph
