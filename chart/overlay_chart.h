#pragma once

#include <span>
#include <string>

#include "chart/surface.h"
#include "engine/box_design.h"

namespace resonara {

// A design of an overlay and the name its legend row shows.
struct OverlayDesign {
    std::string name;
    BoxDesign design;
};

// Several designs (curve A of each in the output mode, the usable maximum
// output of each in the power mode) on the response chart's grid, scale, labels and title of the
// mode, each curve in its own colour of kOverlayColors, in order, and a legend
// at the plot's right naming each design beside a line of its colour, the
// first design on top: near the top in the output mode, low down in the power mode. A design not yet calculated keeps
// its legend row but shows no curve. Designs beyond kMaxOverlayDesigns are not drawn; a caller refuses them first. On
// return the pen selected before is selected again.
void DrawOverlayChart(Surface& surface, std::span<const OverlayDesign> designs, GraphMode mode);

}  // namespace resonara
