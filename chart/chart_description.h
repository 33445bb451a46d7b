#pragma once

#include <string>

#include "engine/box_calculator.h"
#include "engine/box_design.h"

namespace resonara {

// The main window's chart and the Box Calculator's drawing in words, for
// those who cannot see them: the descriptions a screen reader reads of the
// pictures. Numbers are written as the fields show them (six digits),
// levels in dB to a tenth.

// What the chart of the selected graph mode shows of `design`. In the output
// mode: the passband from Fl to Fh at Gain and the peak of the response. In
// the power mode: the thermal limit's level in the passband and where the
// cone's excursion rather than the heat limits the output. Before the first
// calculation that passed, only the axes.
std::string DescribeChart(const BoxDesign& design);

// The drawing of the box with the four dimensions that `box` holds, in cm or
// inches as its unit system.
std::string DescribeBoxDiagram(const BoxCalculation& box);

}  // namespace resonara
