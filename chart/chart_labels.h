#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "chart/surface.h"
#include "chart/svg_font_metrics.h"

namespace resonara {

// The frequency labels, the axis titles, the chart title and the level labels
// of the response chart, black on grey cells. The title and the level labels
// are those of the output mode when `outputMode`, else of the power mode.
// Leaves the grey background and right alignment set.
void DrawAxisLabels(Surface& surface, bool outputMode);

// The parts of the labels, for a chart with a level axis of its own; each draws
// as DrawAxisLabels() draws the window's, black on grey cells, and leaves the
// grey background and its own alignment set.

// The frequency labels and the frequency axis title.
void DrawFrequencyLabels(Surface& surface);

// `title` where the window's chart has its title.
void DrawChartTitle(Surface& surface, std::string_view title);

// One label per horizontal grid line where the window's level labels stand,
// texts[0] at the bottom line, and `unit` above the top one, right-aligned with them.
inline constexpr std::size_t kLevelLabelCount = 11;
void DrawLevelLabels(Surface& surface, std::span<const std::string, kLevelLabelCount> texts, std::string_view unit);

// The cells of every label of both modes together, as `font` sizes them.
Rect AxisLabelBounds(const FontMetricsTable& font);

// The title of the chart: that of the output mode when `outputMode`, else of the power mode.
std::string_view ChartTitle(bool outputMode);

}  // namespace resonara
