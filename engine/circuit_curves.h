#pragma once

#include "engine/box_design.h"
#include "engine/circuit_inputs.h"
#include "engine/rated_power_curves.h"

namespace resonara {

// The curves of the circuit model, on the curve grid (sample i at
// CurveFrequency_Hz(i)), each read as the original model's curve of the same
// meaning is read. SPL(f, P) is the level at 1 m in half space of the port's
// volume velocity Up with P watts into the coil: 20 log10(rho f |Up| / 20 uPa).
struct CircuitCurves {
    ResponseCurve output_dB{};          // SPL(f, 1 W) less SPL1 of the original formulas, as curve A
    ResponseCurve excursionLimit_dB{};  // SPL with the cone at Xmax, as curve B
    ResponseCurve thermalLimit_dB{};    // SPL(f, Pmax), as curve C
    RatedPowerCurves ratedPower;        // cone excursion and port air velocity at Pmax
    ResponseCurve groupDelay_ms{};      // -d(phase)/d(omega) of the radiated pressure, ms (not dB)
};

// From a record after a calculation run that passed validation, in either unit
// system, and the circuit inputs. Like the original curves, odd designs give
// non-finite samples, never a failure.
CircuitCurves ComputeCircuitCurves(const BoxDesign& design, const CircuitInputs& inputs);

}  // namespace resonara
