#pragma once

#include <optional>

namespace resonara {

// The inputs the circuit model and the impedance take beyond the design. Each
// is optional: a loss Q not given is infinite (no loss), Le not given is 0, and
// without Re the coil is not in the circuit at all, so Le has no effect.
// REQUIRES: each value given is positive.
struct CircuitInputs {
    std::optional<double> Ql{};  // leakage Q of both chambers, taken at Fb
    std::optional<double> Qp{};  // loss Q of the port, taken at Fb
    std::optional<double> Re{};  // voice-coil resistance, ohm
    std::optional<double> Le{};  // voice-coil inductance, mH
};

}  // namespace resonara
