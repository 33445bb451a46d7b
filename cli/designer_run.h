#pragma once

#include <array>
#include <string>
#include <vector>

#include <optional>

#include "cli/options.h"
#include "engine/box_calculator.h"
#include "engine/box_design.h"
#include "engine/build_plan.h"
#include "engine/design_figures.h"
#include "engine/impedance_curves.h"
#include "engine/impedance_figures.h"
#include "engine/port_fit.h"
#include "engine/rated_power_curves.h"

namespace resonara {

// One calculation run on the command line's inputs and what it left.
struct DesignerRun {
    std::array<double, kInputCount> inputs{};  // as the run was given them, in the order of kInputSchema
    BoxDesign design;                          // after the run
    std::vector<std::string> messages;         // every message the run showed, in order
    DesignFigures figures;                     // after a run that was not stopped; its curves when curves are asked for
    RatedPowerCurves ratedPower;               // after a run that was not stopped, when curves are asked for
    std::optional<BoxCalculation> box;         // the Box Calculator opened on the results, when asked for
    PortFit portFit;                           // of the box the Box Calculator or the space gives, after a run
    std::optional<BuildPlan> build;            // the plan to build the box, when asked for
    // The voice-coil impedance, after a run that was not stopped, when Re is given.
    std::optional<ImpedanceCurves> impedance;
    std::optional<ImpedanceFigures> impedanceFigures;

    // A zero driver value stopped the run at validation.
    bool Stopped() const { return design.calculated == 0; }
    bool PortWarning() const;
};

// The record of a fresh window in the chosen units with the options' values
// taken in (the graph mode too): what a run on the options starts from.
void StartRecord(const DesignerOptions& options, BoxDesign& design);

// Starts from the record of a fresh window in the chosen units, takes the
// given options into it (the graph mode too, as the window's graph-mode
// commands do) and runs the calculation as the window's "Calculate" does.
DesignerRun RunDesign(const DesignerOptions& options);

}  // namespace resonara
