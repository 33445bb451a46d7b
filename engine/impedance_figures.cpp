/*
 * Finds the local maxima of the impedance magnitude, keeps the two highest in frequency order, and
 * takes the lowest sample strictly between them as the minimum.
 */
#include "engine/impedance_figures.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace resonara {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::size_t> Maxima(const ResponseCurve& z) {
    std::vector<std::size_t> maxima;
    // Starting at 1 and stopping before the last sample gives every candidate both neighbours, and
    // any comparison with NaN is false.
    for (std::size_t i = 1; i + 1 < kCurveSamples; ++i) {
        if (z[i] > z[i - 1] && z[i] >= z[i + 1]) maxima.push_back(i);
    }
    return maxima;
}

// REQUIRES: first < last.
std::size_t LowestBetween(const ResponseCurve& z, std::size_t first, std::size_t last) {
    // Two maxima are never adjacent: z[i] > z[i-1] rules out z[i-1] being a maximum. So the open
    // range is never empty, and min_element returns the first, lowest-frequency sample of equal
    // lows.
    const auto* const lowest = std::min_element(z.begin() + first + 1, z.begin() + last);
    return static_cast<std::size_t>(lowest - z.begin());
}

}  // namespace

ImpedanceFigures FindImpedanceFigures(const ResponseCurve& magnitude_ohm) {
    const ResponseCurve& z = magnitude_ohm;
    std::vector<std::size_t> maxima = Maxima(z);
    if (maxima.size() < 2) return {{kNaN, kNaN}, {kNaN, kNaN}, kNaN};

    // The two highest, the lower frequency first among equals; then in frequency order.
    std::stable_sort(maxima.begin(), maxima.end(), [&z](std::size_t a, std::size_t b) { return z[a] > z[b]; });
    const std::size_t low = std::min(maxima[0], maxima[1]);
    const std::size_t high = std::max(maxima[0], maxima[1]);
    return {{CurveFrequency_Hz(low), CurveFrequency_Hz(high)},
            {z[low], z[high]},
            CurveFrequency_Hz(LowestBetween(z, low, high))};
}

}  // namespace resonara
