#pragma once

#include "engine/error.hpp"

#include <cstdint>
#include <iterator>
#include <random>

namespace glyph {

/// The one source of chance. A seed gives the same draws with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : generator_(seed) {}

    void seed(std::uint64_t value) { generator_.seed(value); }

    /// A whole number, both bounds included.
    int between(int low, int high) {
        if (high < low) throw Error("random draw from an empty range");
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(generator_() % span));
    }

    /// From 0 up to, not including, 1.
    double fraction() { return static_cast<double>(generator_() >> 11) * 0x1p-53; }

    /// One element of a container that is not empty.
    template <class Container>
    const auto& pick(const Container& items) {
        return *std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
    }

private:
    std::mt19937_64 generator_;
};

} // namespace glyph
