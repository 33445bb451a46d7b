#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

#include "cli/json_writer.h"
#include "cli/reports.h"
#include "engine/build_plan.h"

namespace resonara {

// The build plan as lines a person reads, in the units in force: the walls
// and joinery, the outer size, the cut list as a table, the driver's hole,
// the ports and their holes, whether they fit and, when not, the advice.
void WritePlainBuild(std::ostream& out, const BuildPlan& plan);

// The build plan as the value of the report's "build" key.
void WriteJsonBuild(JsonWriter& json, const BuildPlan& plan);

// The cut list of the one run as CSV: a header row and one row per board.
std::optional<std::string> CutListCsv(const DesignerOptions& options, std::span<const NamedRun> runs,
                                      std::string& error);

}  // namespace resonara
