#pragma once

#include <optional>

#include "engine/box_design.h"
#include "engine/excursion_limit.h"
#include "engine/rated_power_curves.h"

namespace resonara {

// The highest air velocity in the ports over the curve grid at Pmax, and where.
// Above some 17 m/s a port is apt to chuff; its peak, not its value at Fb, tells.
struct PeakPortVelocity {
    double velocity_m_s;  // NaN when no sample is a number
    double frequency_Hz;  // the lowest frequency of the peak; NaN with it
};

// Far above the front chamber's resonances no sample can hold a peak: with
// x^2 above 2 a2, f^2 / |D(x)|^2 at x and at every higher x is at most this
// bound, which falls as x rises. Nothing nearer the resonances.
std::optional<double> SquaredRatioBoundFrom(const FrontChamberPolynomial& front, double x);

// From the port velocity curve of ComputeRatedPowerCurves(). NaN samples are
// passed over; an infinite one (no ports) is the peak.
PeakPortVelocity FindPeakPortVelocity(const ResponseCurve& portVelocity_m_s);

// The same peak, sample for sample what the curve of ComputeRatedPowerCurves(rated)
// gives, without working out the whole curve.
PeakPortVelocity FindPeakPortVelocity(const RatedPowerDrive& rated);

}  // namespace resonara
