#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design_io/driver_entry.h"

namespace resonara {

// The XML driver database of the Debian package qspeakers
// (/usr/share/qspeakers/qspeakers_db.xml): a <speakers> element holding one
// <speaker> element per driver, its values as attributes in SI units but for
// Vas in liters and xmax in mm, a 0 meaning "unknown". Each speaker becomes
// a metric driver named "vendor model":
//   Qts, Fs, Vas and Pmax (pe) as given;
//   Qes as given, or derived from Qts and Qms as Qts Qms / (Qms - Qts);
//   Diameter from the effective cone area sd (m^2) as 2 sqrt(sd / pi) in cm,
//     with the engine's pi, so that the cone area the engine works with is sd;
//     the nominal "dia" is not the cone's and is passed over;
//   Xmax in mm as given.
// A speaker lacking a value is skipped with the reason; one whose Qts differs
// by more than 5% from Qes Qms / (Qes + Qms) carries a warning.

struct DriverDatabase {
    std::vector<DriverEntry> entries;  // in the file's order
    std::string error;                 // why the text is no qspeakers database; empty when it is
};

DriverDatabase ReadQspeakersDatabase(std::string_view xml);

}  // namespace resonara
