/*
 * Combines the excursion and thermal limit curves: the usable output is the lower of the two at
 * each sample, and the stretches where excursion is the lower one are reported as frequency
 * ranges.
 */
#include "engine/usable_output.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace resonara {
namespace {

double Lower(double excursion, double thermal) {
    // A NaN in either curve yields NaN; a bare comparison would return thermal whenever excursion
    // is NaN.
    if (std::isnan(excursion) || std::isnan(thermal)) return std::numeric_limits<double>::quiet_NaN();
    return excursion < thermal ? excursion : thermal;
}

int FrequencyOf(std::size_t i) { return kFirstFrequency_Hz + static_cast<int>(i); }

}  // namespace

ResponseCurve UsableMaximumOutput(const ResponseCurve& excursionLimit, const ResponseCurve& thermalLimit) {
    ResponseCurve usable{};
    for (std::size_t i = 0; i < kCurveSamples; ++i) usable[i] = Lower(excursionLimit[i], thermalLimit[i]);
    return usable;
}

std::vector<FrequencyRange> ExcursionLimitedRanges(const ResponseCurve& excursionLimit,
                                                   const ResponseCurve& thermalLimit) {
    std::vector<FrequencyRange> ranges;
    bool inRange = false;
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        // NaN compares false and so ends a range; for example, limited samples 0, 1 and 2 give one
        // range from kFirstFrequency_Hz to 2 Hz above it.
        const bool limited = excursionLimit[i] < thermalLimit[i];
        if (limited && inRange) ranges.back().to_Hz = FrequencyOf(i);
        if (limited && !inRange) ranges.push_back({FrequencyOf(i), FrequencyOf(i)});
        inRange = limited;
    }
    return ranges;
}

}  // namespace resonara
