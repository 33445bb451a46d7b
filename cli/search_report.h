#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "cli/options.h"
#include "engine/design_objectives.h"

namespace resonara {

// A design a search writes.
struct SearchResult {
    std::string name;         // the driver's name; empty when it has none
    std::string label;        // what a chart's legend names it by
    DesignerOptions options;  // the design's own options: a run on them gives its figures
    DesignObjectives objectives;
};

// Writes the results of a search, best first: the files the options name
// (--svg and --png the first designs on one chart, --front-svg and
// --front-png the front, all or none), then each design as a --json --box
// line with its "search" object, or the plain table. `front` is every design
// of the front, of which `results` are those written. Returns the exit status.
int WriteSearchResults(const DesignerOptions& options, std::span<const SearchResult> results,
                       std::span<const SearchResult> front, std::ostream& out, std::ostream& err);

}  // namespace resonara
