#pragma once

#include <cstddef>
#include <vector>

namespace resonara {

// A range of values a search walks: MIN, MIN + STEP, ... up to MAX.
struct SearchRange {
    double min = 0;
    double max = 0;
    double step = 1;
};

// The most values a range may give, so that a grid stays one a person waits for.
inline constexpr std::size_t kMaxRangeValues = 1000;

// How many values the range gives: MAX is taken when it lies on the steps, up
// to a hair's rounding. 0 when the range is not a rising one of positive
// finite step (MAX below MIN, STEP 0 or less, a value not finite), and
// kMaxRangeValues + 1 for any range of more values than kMaxRangeValues.
std::size_t RangeCount(const SearchRange& range);

// The values, each as a field would show it ("%.15g" read back), so that
// 0.1 steps give 0.3 and not 0.30000000000000004.
std::vector<double> RangeValues(const SearchRange& range);

}  // namespace resonara
