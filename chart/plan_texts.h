#pragma once

#include <string>
#include <vector>

#include "engine/build_plan.h"

namespace resonara {

// The texts written on the drawing of a box to build. Lengths carry a tenth
// of a cm or a hundredth of an inch, what a saw and a tape can hold to.

std::string DrawnLength(const BuildPlan& plan, double length);

// The shortest text that reads back as the number: "2", "0.5".
std::string DrawnNumber(double value);

// "cm" | "in"
std::string_view DrawnUnit(const BuildPlan& plan);

// Under the cut list: where the driver's hole and the port holes are, from
// the edges of their boards.
std::vector<std::string> HoleLines(const BuildPlan& plan);

// Under the views: the ports, whether they fit and, when not, each rule
// that fails and the advice; a driver's hole from the cone's diameter; a
// box too large for its space.
std::vector<std::string> NoteLines(const BuildPlan& plan);

}  // namespace resonara
