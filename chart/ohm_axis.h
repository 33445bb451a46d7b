#pragma once

#include <array>
#include <optional>
#include <string>

#include "chart/chart_labels.h"

namespace resonara {

// The level axis of the impedance chart: 0 ohm on the plot's bottom edge and
// one round step per horizontal grid line, ten of them up to the top edge.
struct OhmAxis {
    double step_ohm = 1;

    // Row of a sample, truncated toward zero like the window's scales, or
    // nothing when it is not finite. InsidePlot() decides whether it is drawn.
    std::optional<int> ToY(double ohm) const;

    // "0" at the bottom line up to ten steps at the top, as %g writes them.
    std::array<std::string, kLevelLabelCount> LabelTexts() const;
};

// The smallest step of 1, 2, 2.5 or 5 times a power of ten whose axis shows a
// curve peaking at peak_ohm whole: its highest sample on a row inside the plot.
// A peak that is not a positive finite number gives steps of 1 ohm.
OhmAxis FitOhmAxis(double peak_ohm);

}  // namespace resonara
