#pragma once

#include <vector>

#include "engine/box_design.h"
#include "engine/usable_output.h"

namespace resonara {

// What a designer reads off a finished design besides the record's own
// results: the limits of the box and of its port, frequency by frequency and
// as single figures.
struct DesignFigures {
    ResponseCurve groupDelay_ms{};                 // of the output response, ms (not dB)
    ResponseCurve maxOutput_dB{};                  // usable maximum output: the lower of curves B and C
    std::vector<FrequencyRange> excursionLimited;  // where curve B lies below curve C
    double minPortDiameter = 0;                    // Dmin, in the record's units: cm | in
    double portResonance_Hz = 0;                   // first pipe resonance of the port
    double peakPortVelocity_m_s = 0;               // highest port air velocity at Pmax
    double peakPortVelocity_Hz = 0;                // where it occurs
    double usablePeakPortVelocity_m_s = 0;         // highest port air velocity at the power the box can take
    double usablePeakPortVelocity_Hz = 0;          // where it occurs
};

// From a record after a calculation run that passed validation, in either unit
// system; the record is not changed. Odd designs (an infinite or negative Vr,
// zero ports) give non-finite figures, never a failure.
DesignFigures ComputeDesignFigures(const BoxDesign& design);

// The same in two parts, into figures: everything but the two curves, which
// it leaves as they are (the figures of a sweep cost a fraction of the curves),
// and the two curves alone.
void FillSingleFigures(const BoxDesign& design, DesignFigures& figures);
void FillFigureCurves(const BoxDesign& design, DesignFigures& figures);

}  // namespace resonara
