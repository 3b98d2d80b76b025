#pragma once

#include <vector>

namespace glyph::ads {

/// The draw is a whole number from 1 to this.
inline constexpr int fullWeight = 100;

/// The draws that choose one network; none when `max` is below `min`.
struct WeightRange {
    int min = 1;
    int max = 0;

    bool holds(int draw) const { return min <= draw && draw <= max; }
    bool operator==(const WeightRange&) const = default;
};

/// Weights that sum to less than 100 share the rest by their size; the first takes what is left over.
std::vector<double> normalisedWeights(std::vector<double> weights);

/// One range for each weight, from 1 upward and without gaps.
std::vector<WeightRange> weightRanges(const std::vector<double>& weights);

} // namespace glyph::ads
