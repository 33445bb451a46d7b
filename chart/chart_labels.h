#pragma once

#include <string_view>

#include "chart/surface.h"
#include "chart/svg_font_metrics.h"

namespace resonara {

// The frequency labels, the axis titles, the chart title and the level labels
// of the response chart, black on grey cells. The title and the level labels
// are those of the output mode when `outputMode`, else of the power mode.
// Leaves the grey background and right alignment set.
void DrawAxisLabels(Surface& surface, bool outputMode);

// The cells of every label of both modes together, as `font` sizes them.
Rect AxisLabelBounds(const FontMetricsTable& font);

// The title of the chart: that of the output mode when `outputMode`, else of the power mode.
std::string_view ChartTitle(bool outputMode);

}  // namespace resonara
