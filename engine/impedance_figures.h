#pragma once

#include <array>

#include "engine/box_design.h"

namespace resonara {

// What a builder reads off the impedance of a bandpass: two peaks, about the
// passband's edges, and between them a minimum at the front chamber's tuning,
// which a measurement of the finished box shows at once.
struct ImpedanceFigures {
    std::array<double, 2> peaks_Hz;   // the two highest maxima of |Zvc|, the lower frequency first
    std::array<double, 2> peaks_ohm;  // |Zvc| at them
    double min_Hz;                    // the lowest |Zvc| between them
};

// From ImpedanceCurves::magnitude_ohm. A maximum is a sample above the one
// before it and not below the one after it, so a flat top counts once, at its
// first sample; the first and last samples are never maxima, nor NaN ones. Of
// equal maxima or minima the lower frequency is taken. With fewer than two
// maxima every figure is NaN.
ImpedanceFigures FindImpedanceFigures(const ResponseCurve& magnitude_ohm);

}  // namespace resonara
