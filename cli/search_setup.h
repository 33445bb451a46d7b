#pragma once

#include <string>

#include "cli/options.h"
#include "engine/design_search.h"

namespace resonara {

// A search as the options ask for it: the grid in the units in force, its
// limits and its goal.
struct SearchSetup {
    SearchGrid grid;
    SearchLimits limits;
    SearchGoal goal = SearchGoal::Deepest;
};

// The setup, or one line saying why the grid cannot be searched (larger than
// kMaxSearchDesigns) in `error`.
SearchSetup MakeSearchSetup(const DesignerOptions& options, std::string& error);

// The options of one design of a search: the driver's (its own options) with
// the grid's S, Gain, Dp and number of ports, and the Box Calculator's figures.
DesignerOptions FoundDesignOptions(const DesignerOptions& driver, const GridDesign& at);

// "S 0.7, 2 dB, 1 port": how a chart's legend names a design of a search.
std::string GridDesignLabel(const GridDesign& at);

// What ruled out the most designs of a search that found none, as a person reads it.
std::string RuledOutText(const LimitTally& tally, const DesignerOptions& options);

}  // namespace resonara
