#pragma once

#include <vector>

#include "engine/box_design.h"

namespace resonara {

// The usable maximum output: at each frequency the driver is held back by
// whichever limit it meets first, the cone reaching Xmax (curve B) or the coil
// reaching its rated power Pmax (curve C), so the lower of the two levels.
// A sample where either limit is not a number is not a number.
ResponseCurve UsableMaximumOutput(const ResponseCurve& excursionLimit, const ResponseCurve& thermalLimit);

// Whole hertz from..to, both included.
struct FrequencyRange {
    int from_Hz;
    int to_Hz;
    friend bool operator==(const FrequencyRange&, const FrequencyRange&) = default;
};

// The runs of neighbouring curve frequencies where the cone, not the heat,
// limits the output: curve B strictly below curve C. In rising order.
std::vector<FrequencyRange> ExcursionLimitedRanges(const ResponseCurve& excursionLimit,
                                                   const ResponseCurve& thermalLimit);

}  // namespace resonara
