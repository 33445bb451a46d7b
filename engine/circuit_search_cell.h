#pragma once

#include "engine/box_design.h"
#include "engine/circuit_inputs.h"
#include "engine/peak_port_velocity.h"

namespace resonara {

// What a search ranks and rules a design by when the circuit model stands in
// for the original formulas: its loudness and its usable port flow, both of one
// alignment and gain, whatever the port. The port's volume velocity in the
// circuit comes of the chambers and the tuning alone, so the flow is worked out
// once and each port's velocity is flow / area, as the run's curve gives it.
struct CircuitSearchCell {
    double loudness_dB = 0;           // PassbandLoudness_dB() of the circuit's curves B and C
    ResponseCurve usableFlow_m3_s{};  // the port's volume velocity (peak) at the usable power
};

// REQUIRES: `run` the metric record of a calculation run that passed
// validation, before or after its port design.
CircuitSearchCell ComputeCircuitSearchCell(const BoxDesign& run, const CircuitInputs& inputs);

// The usable peak velocity for ports of total open area portArea_m2: the peak
// rule of FindPeakPortVelocity() on flow / area.
PeakPortVelocity CircuitUsablePeakFor(const CircuitSearchCell& cell, double portArea_m2);

}  // namespace resonara
