#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace resonara {

// --search: the Pareto front of the buildable designs of the driver the
// options give, best first for the goal; with --drivers, the best design of
// each driver of the file, the best drivers first. Writes what
// WriteSearchResults() writes. When nothing is feasible it writes no design,
// names on `err` the limit that ruled out the most designs and returns 2.
// Returns the exit status.
int RunSearch(const DesignerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace resonara
