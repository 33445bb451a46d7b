#pragma once

#include "chart/surface.h"

namespace resonara {

// The response chart without curves, each part with its own pen: the plot's
// background, frame and grid, then the labels and title of the output mode
// when `outputMode`, else of the power mode. Leaves the frame pen selected and
// the text state as DrawAxisLabels() leaves it.
void DrawEmptyChart(Surface& surface, bool outputMode);

// The plot's background, frame and grid alone, as DrawEmptyChart() draws them,
// for a chart with labels of its own. Leaves the grid pen selected.
void DrawEmptyPlot(Surface& surface);

}  // namespace resonara
