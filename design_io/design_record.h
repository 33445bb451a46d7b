#pragma once

#include "design_io/design_file.h"
#include "engine/box_design.h"

namespace resonara {

// How a design's values come into a record, the same for the command line and
// the window that opens a design file.

// Takes what `inputs` gives into `design`, a record of a fresh window in the
// metric start-up state. First its units: English switches the record as the
// window's "&English" command does, the start-up values converted and cut to
// what the fields show (Vas 6.574178352872 ft3), since the next exchange reads
// that text back; so its values are read in the units it names. Then its input
// values and its S. What it does not give keeps the record's value.
void ApplyDesignInputs(BoxDesign& design, const DesignInputs& inputs);

// The same design in `units`: the values it gives, converted as the window's
// "&English" and "&Metric" commands convert their fields and cut to what the
// fields then show, so that a run on the result is the run the window makes
// after switching. A design without units is metric; one already in `units`
// comes back as it is.
DesignInputs InUnits(const DesignInputs& inputs, UnitSystem units);

}  // namespace resonara
