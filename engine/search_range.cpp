#include "engine/search_range.h"

#include <cmath>

#include "engine/number_text.h"

namespace resonara {
namespace {

// A MAX this close above a step (in steps) counts as lying on it.
constexpr double kStepTolerance = 1e-9;

}  // namespace

std::size_t RangeCount(const SearchRange& range) {
    const bool finite = std::isfinite(range.min) && std::isfinite(range.max) && std::isfinite(range.step);
    if (!finite || !(range.step > 0) || !(range.max >= range.min)) return 0;
    const double steps = std::floor((range.max - range.min) / range.step + kStepTolerance);
    // Checked before the conversion, which could overflow.
    if (!(steps < static_cast<double>(kMaxRangeValues))) return kMaxRangeValues + 1;
    return static_cast<std::size_t>(steps) + 1;
}

std::vector<double> RangeValues(const SearchRange& range) {
    std::vector<double> values;
    const std::size_t count = RangeCount(range);
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double value = range.min + static_cast<double>(i) * range.step;
        values.push_back(ParseDouble(FormatDouble(value)).value_or(value));
    }
    return values;
}

}  // namespace resonara
