#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "cli/options.h"
#include "cli/search_report.h"
#include "cli/search_setup.h"
#include "design_io/driver_source.h"

namespace resonara {

// What a search of a driver file found.
struct DriverSearchOutcome {
    std::vector<SearchResult> ranked;  // each driver's best design for the goal, the best drivers first
    std::size_t searched = 0;          // entries searched
    std::size_t skipped = 0;           // entries skipped, each named on standard error
    std::size_t withoutDesign = 0;     // drivers searched without a feasible design
    LimitTally ruledOut{};             // over the grids of the drivers without one
};

// Searches each driver of `source`, with `options` as the defaults of each as
// a --batch line has them, on `threads` workers; a driver whose "units" are
// not the search's is converted to them as the window's units commands convert. The entries are read one at
// a time and the workers hold one driver each, so memory stays flat however
// long the file; with --top only as many results are kept. Skipped entries
// and warnings go to `err` in the file's order, as "FILE: line 3 (NAME): ...".
// The ranking is the goal's, ties in the file's order, whatever the threads.
DriverSearchOutcome SearchDrivers(DriverSource& source, const DesignerOptions& options, const SearchSetup& setup,
                                  int threads, std::ostream& err);

}  // namespace resonara
