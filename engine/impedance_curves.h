#pragma once

#include "engine/box_design.h"
#include "engine/circuit_inputs.h"

namespace resonara {

// The voice-coil impedance Zvc = Ze + Rae Re / Za that a builder measures at
// the terminals, on the curve grid (sample i at CurveFrequency_Hz(i)). It needs
// only the driver, the chambers, the port and the coil, so it is the same in
// either model; the losses are those the inputs give.
struct ImpedanceCurves {
    ResponseCurve magnitude_ohm{};  // |Zvc|, ohm (not dB)
    ResponseCurve phase_deg{};      // arg Zvc, degrees
};

// REQUIRES: inputs.Re given, and a record after a calculation run that passed
// validation, in either unit system.
ImpedanceCurves ComputeImpedanceCurves(const BoxDesign& design, const CircuitInputs& inputs);

}  // namespace resonara
