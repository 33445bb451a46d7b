#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "chart/chart_scale.h"
#include "chart/surface.h"

namespace resonara {

// The legend of an overlay: a row per design in the plot's right part, each
// name right-aligned inside the plot, so that a long one grows to the left,
// beside a line of the design's colour that ends a gap before it.

inline constexpr int kLegendRowStep_px = 18;
// The first row's top where the curves leave room near the plot's top.
inline constexpr int kLegendTopRowsTop_px = kPlotTop_px + 8;

// The pen of the curve of design i: its colour of kOverlayColors, as wide as every curve.
// REQUIRES: i < kMaxOverlayDesigns.
const Pen& OverlayCurvePen(std::size_t i);

// Row i at firstRowTop_px + i * kLegendRowStep_px, with OverlayCurvePen(i).
// Leaves the last row's pen selected, right alignment and the plot's blue background set.
void DrawOverlayLegend(Surface& surface, std::span<const std::string_view> names, int firstRowTop_px);

}  // namespace resonara
