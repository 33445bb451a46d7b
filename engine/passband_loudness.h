#pragma once

#include "engine/box_design.h"

namespace resonara {

// How loud a design can play across its passband: the lowest usable maximum
// output, the lower of curves B and C, at the whole hertz of the curve grid
// from Fl to Fh, both included. NaN when a sample there is not a number or no
// whole hertz of the grid lies between them.
// REQUIRES: the record after a calculation run that passed validation.
double PassbandLoudness_dB(const BoxDesign& design);

}  // namespace resonara
