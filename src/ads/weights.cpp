/*
 * Turns the networks' weights into ranges of whole draws: the weights are first filled up to 100,
 * then laid end to end.
 */
#include "ads/weights.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace glyph::ads {

std::vector<double> normalisedWeights(std::vector<double> weights) {
    // No draw reaches beyond 100, so the upper limit changes no network's chance.
    for (double& weight : weights) weight = std::clamp<double>(weight, 0, fullWeight);
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (weights.empty() || total >= fullWeight) return weights;

    const double rest = fullWeight - total;
    double leftOver = rest;
    for (double& weight : weights) {
        // Weights 10 and 20 leave a rest of 70 and get 23 and 46; the 1 lost to rounding down
        // makes them 34 and 66. When all are 0, the first takes the whole 100.
        const double share = total > 0 ? std::floor(rest * weight / total) : 0;
        weight += share;
        leftOver -= share;
    }
    weights.front() += leftOver;
    return weights;
}

std::vector<WeightRange> weightRanges(const std::vector<double>& weights) {
    std::vector<WeightRange> ranges;
    double sum = 0;
    for (const double weight : weights) {
        // Both ends come from the rounded running sum, so 34 and 66 give 1 to 34 and 35 to 100. A
        // weight of 0 gives an empty range.
        const int min = static_cast<int>(std::round(sum)) + 1;
        sum += weight;
        ranges.push_back({min, static_cast<int>(std::round(sum))});
    }
    return ranges;
}

} // namespace glyph::ads
