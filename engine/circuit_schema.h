#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/circuit_inputs.h"

namespace resonara {

// Which formulas a run's curves come of: the original program's, exact, or
// the lossy circuit. The window always uses the original ones.
enum class CircuitChoice { Original, Circuit };

inline constexpr std::string_view kModelKey = "model";

// The inputs only the command line takes, one row each: the circuit model's
// losses and the voice coil. The window never shows them, so they are kept
// out of the record and of its field table; their units do not change with
// the unit system. Each is optional and, when given, must be above zero.
struct CircuitInputRow {
    std::string_view key;  // the design files' key: "Ql"
    std::optional<double> CircuitInputs::*member;
    std::string_view option;  // "--ql"
    std::string_view help;    // the command line's help, with its unit
};

inline constexpr CircuitInputRow kCircuitInputSchema[] = {
    {"Ql", &CircuitInputs::Ql, "--ql", "leakage Q of the chambers at Fb (circuit model); none: no leaks"},
    {"Qp", &CircuitInputs::Qp, "--qp", "loss Q of the port at Fb (circuit model); none: no loss"},
    {"Re", &CircuitInputs::Re, "--re", "voice-coil resistance, ohm; gives the impedance"},
    {"Le", &CircuitInputs::Le, "--le", "voice-coil inductance, mH (with Re); none: 0"},
};

// The row whose key is `key`, or null.
constexpr const CircuitInputRow* FindCircuitInputByKey(std::string_view key) {
    for (const CircuitInputRow& row : kCircuitInputSchema) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// Whether a given value is one a run takes: a finite number above zero (NaN is not).
constexpr bool CircuitInputTaken(double value) { return value > 0 && value <= std::numeric_limits<double>::max(); }

}  // namespace resonara
