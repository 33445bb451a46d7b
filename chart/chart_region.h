#pragma once

#include "chart/surface.h"

namespace resonara {

// Space kept around the chart when a picture shows the chart alone.
inline constexpr int kChartRegionMargin_px = 6;

// The part of the main window's client area that holds the chart and nothing
// else: the plot with its frame, the title, the axis labels of either mode and
// a small margin, in client pixels (right and bottom exclusive). The legends lie
// inside the plot. The same in both modes, so pictures of either crop alike.
Rect ChartRegion();

}  // namespace resonara
