#pragma once

#include <string>

#include "design_io/design_file.h"

namespace resonara {

// One driver of a driver file, as a search takes it.
struct DriverEntry {
    std::string where;    // the entry's place in its file: "line 12", "speaker 5"
    DesignInputs design;  // the driver's values and its "name"
    std::string skipped;  // why the entry cannot be searched; empty when it can
    std::string warning;  // what looks wrong with an entry that is searched all the same
};

// The values a design needs of a driver that a driver file may lack: the
// seven that a calculation run refuses when zero. A value not given, zero
// (a database's "unknown") or not a number counts as lacking. Returns the
// reason an entry is skipped ("lacks Xmax and Pmax"), or empty.
std::string LackingDriverValues(const DesignInputs& design);

// The qspeakers database names a driver by its vendor and model, a JSON
// Lines file by "name"; an entry without one is skipped with this reason.
inline constexpr const char* kNoNameReason = "has no \"name\"";

}  // namespace resonara
