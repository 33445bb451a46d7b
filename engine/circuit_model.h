#pragma once

#include "engine/box_design.h"
#include "engine/circuit_inputs.h"
#include "engine/design_figures.h"
#include "engine/rated_power_curves.h"

namespace resonara {

// Puts the circuit model in place of the original formulas after a calculation
// run that passed validation: curves A, B and C of the record become its
// output, excursion limit and thermal limit; ratedPower its cone excursion and
// port air velocity at Pmax; and figures every figure that comes of the curves
// (group delay, usable maximum output, excursion-limited ranges, peak port
// velocity, and the usable one). The alignment, Lp, the minimum port diameter and the port's pipe
// resonance stay the design's, whatever the model: call this after
// FillSingleFigures() and FillFigureCurves(), which it partly overwrites.
// The record may be in either unit system.
void ApplyCircuitModel(const CircuitInputs& inputs, BoxDesign& design, DesignFigures& figures,
                       RatedPowerCurves& ratedPower);

}  // namespace resonara
