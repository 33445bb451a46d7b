#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/box_design.h"
#include "engine/circuit_inputs.h"
#include "engine/design_objectives.h"
#include "engine/design_ranking.h"
#include "engine/search_limits.h"

namespace resonara {

// The designs a search walks: every alignment option, gain, port diameter and
// number of ports from 1 to maxPorts.
struct SearchGrid {
    std::vector<int BoxDesign::*> alignments;  // the S option flags of the record, each one searched
    std::vector<double> gains_dB;
    std::vector<double> portDiameters;  // in the units of the driver's record
    int maxPorts = 4;

    std::size_t Designs() const;
};

// One design of the grid.
struct GridDesign {
    std::size_t alignment = 0;  // index into SearchGrid::alignments
    double gain_dB = 0;
    double Dp = 0;
    int ports = 0;
};

struct FoundDesign {
    GridDesign at;
    DesignObjectives objectives;
};

struct SearchOutcome {
    // For each alignment and gain the feasible design of the smallest total
    // volume (on a tie fewer ports, then the smaller Dp); of those, the ones
    // on the Pareto front of the three objectives, best first for the goal.
    std::vector<FoundDesign> ranked;
    LimitTally ruledOut{};  // over every design of the grid
};

// Walks the grid for one driver. Each design is worked out exactly as a
// calculation run on its inputs works it out, and its box as the Box
// Calculator opens on the run, so that every figure equals the run's: the
// run's own steps, each taken once for what it depends on (the curves once
// per alignment and gain, the port once per port). With `circuit` the circuit
// model's loudness and usable port velocity rank and rule the designs instead
// of the original formulas', as a run with the circuit model reports them.
// REQUIRES: `driver` holds the driver's values as a run starts on them (in
// the units its flags name) and passes the run's validation; its S flags,
// Gain, Dp and Ports are the search's own.
SearchOutcome SearchDesigns(const BoxDesign& driver, const SearchGrid& grid, const SearchLimits& limits,
                            SearchGoal goal, const std::optional<CircuitInputs>& circuit = std::nullopt);

}  // namespace resonara
