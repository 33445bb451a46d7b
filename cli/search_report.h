#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "cli/options.h"
#include "design_io/design_file.h"
#include "engine/design_objectives.h"
#include "engine/design_search.h"

namespace resonara {

// A design a search found, kept small: a file of drivers keeps one for each.
struct SearchResult {
    std::string name;     // the driver's name; empty when it has none
    std::string label;    // what a chart's legend names it by
    DesignInputs driver;  // the driver's values over the search's options, as its file gives them
    GridDesign at;
    DesignObjectives objectives;
};

// The design's own options: the search's, the driver's values over them, and
// the grid's S, Gain, Dp and number of ports. A run on them gives its figures.
DesignerOptions ResultOptions(const DesignerOptions& search, const SearchResult& result);

// Writes the results of a search, best first: the files the options name
// (--svg and --png the first designs on one chart, --front-svg and
// --front-png the front, all or none), then each design as a --json --box
// line with its "search" object, or the plain table. `front` is every design
// of the front, of which `results` are those written. Returns the exit status.
int WriteSearchResults(const DesignerOptions& options, std::span<const SearchResult> results,
                       std::span<const SearchResult> front, std::ostream& out, std::ostream& err);

// Why the files the options name cannot be written, found before a search
// spends its time; empty when they can.
std::string SearchOutputProblem(const DesignerOptions& options);

}  // namespace resonara
