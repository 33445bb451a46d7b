#pragma once

#include <span>
#include <string>

#include "chart/surface.h"
#include "engine/box_design.h"

namespace resonara {

// The impedance chart: the window's plot, grid and frequency axis, an ohm axis
// fitted to the curves (FitOhmAxis() of their highest sample), the title and
// |Zvc| of one design or of several. Samples that are not numbers are left
// out, so a curve of NaN draws nothing. On return the pen selected before is
// selected again.

// One design's |Zvc| with the window's red curve pen, without a legend.
void DrawImpedanceChart(Surface& surface, const ResponseCurve& magnitude_ohm);

// A design of an impedance overlay: the name its legend row shows and its |Zvc|, ohm.
struct ImpedanceOverlayCurve {
    std::string name;
    ResponseCurve magnitude_ohm{};
};

// Each design's |Zvc| in its own colour, as the response overlay draws its
// curves, and the overlay's legend near the plot's top, where the impedance of
// a bandpass is low. Designs beyond kMaxOverlayDesigns are not drawn.
void DrawImpedanceOverlay(Surface& surface, std::span<const ImpedanceOverlayCurve> curves);

}  // namespace resonara
