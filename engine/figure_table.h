#pragma once

#include <span>
#include <string_view>

#include "engine/box_design.h"
#include "engine/design_figures.h"

namespace resonara {

// The single figures of a design, one row each: the command line's plain
// lines, its JSON keys and its help derive from these rows. A new figure is a
// member of DesignFigures, the function that fills it and a row here.

// The unit a figure is written in.
enum class FigureUnit {
    DesignLength,    // the record's length unit, as its port diameter shows it: cm | in
    Hertz,           // Hz
    MetresPerSecond  // m/s
};

struct FigureRow {
    std::string_view key;    // its JSON key in "figures"
    std::string_view label;  // its plain line: "Port resonance: 306.646 Hz"
    std::string_view help;   // a phrase of the help's list of figures
    FigureUnit unit;
    double DesignFigures::*value;
    // From a record after a run that passed validation, in either unit system,
    // and the same record in metric; fills `value` (and `at`).
    void (*fill)(const BoxDesign& design, const BoxDesign& metric, DesignFigures& figures);
    // Where a peak lies, in Hz: written " at N Hz" after a finite value, and
    // under its own JSON key after the value's.
    std::string_view atKey = {};
    double DesignFigures::*at = nullptr;
};

// In the order the plain lines and the JSON keys are written.
extern const std::span<const FigureRow> kFigureTable;

}  // namespace resonara
