#pragma once

#include <string>
#include <vector>

#include "chart/surface.h"
#include "engine/design_objectives.h"

namespace resonara {

// The designs of a search's Pareto front as one picture: each a dot at its
// total volume (across) and Fl (up), filled by its loudness on a colour scale
// from the quietest design to the loudest, with a key of the scale.
struct FrontPlot {
    std::vector<DesignObjectives> points;
    std::string volumeUnit;  // "liters" | "in3"
};

// Draws the plot on the response chart's plot rectangle, with its title and
// axis labels where the response chart has its own, so that a picture of the
// chart region shows it whole: a white plot with a grey grid at round values
// of either axis, the dots, and the key at the plot's top right. On return
// the pen and brush selected before are selected again.
void DrawFrontChart(Surface& surface, const FrontPlot& plot);

}  // namespace resonara
