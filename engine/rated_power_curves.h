#pragma once

#include "engine/box_design.h"
#include "engine/excursion_limit.h"
#include "engine/maximum_output.h"

namespace resonara {

// What the driver does at its rated power Pmax, frequency by frequency on the
// curve grid (sample i at CurveFrequency_Hz(i)). Neither curve is part of the
// record: both are worked out again from a finished run.
struct RatedPowerCurves {
    ResponseCurve coneExcursion_mm{};  // peak cone excursion, mm (not dB)
    ResponseCurve portVelocity_m_s{};  // peak air velocity in the ports, m/s (not dB)
};

// What one sample of the curves needs, worked out once per design.
struct RatedPowerDrive {
    ExcursionDrive drive;
    double Xmax_mm;
    double Pmax_W;
    double coneArea_m2;
    double portArea_m2;

    double ConeExcursionAt_mm(double f_Hz) const;
    // The sample of the port velocity curve at f_Hz, computed as the curve computes it.
    double PortVelocityAt_m_s(double f_Hz) const;
    double PortVelocityAt_m_s(double f_Hz, double coneExcursion_mm) const;
};

// REQUIRES: a metric record after a calculation run that passed validation, and
// maximumOutput from MaximumOutputValues() of that record.
RatedPowerDrive MakeRatedPowerDrive(const BoxDesign& metric, const MaximumOutput& maximumOutput);

RatedPowerCurves ComputeRatedPowerCurves(const RatedPowerDrive& rated);

// From a record after a calculation run that passed validation, in either unit
// system: the record in metric units yields what the run had at hand (the
// closed-box values, Vd, eta0, the front-chamber polynomial) and the two curves
// follow. Non-finite inputs (an infinite or negative Vr, zero ports) give
// non-finite samples, never a failure.
RatedPowerCurves ComputeRatedPowerCurves(const BoxDesign& design);

}  // namespace resonara
