#include "chart/overlay_chart.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "chart/chart_scale.h"
#include "chart/curve_plot.h"
#include "chart/empty_chart.h"
#include "chart/overlay_legend.h"
#include "chart/overlay_palette.h"
#include "engine/usable_output.h"

namespace resonara {
namespace {

// In the output mode the legend lies near the top, above the passband; in the
// power mode low down, its last row where the main chart's "Thermal Limit" row
// sits, below the levels of the upper band.
constexpr int kPowerLegendLastRowTop_px = 442;

CurveRows RowsOf(const BoxDesign& design, GraphMode mode) {
    if (mode == GraphMode::Output) return MapCurveRows(design.curveA, OutputLevelToY);
    return MapCurveRows(UsableMaximumOutput(design.curveB, design.curveC), PowerLevelToY);
}

void DrawCurves(Surface& surface, std::span<const OverlayDesign> designs, GraphMode mode) {
    const CurveColumns x = MapCurveColumns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].design.calculated != 1) continue;
        surface.SelectPen(&OverlayCurvePen(i));
        DrawCurve(surface, x, RowsOf(designs[i].design, mode));
    }
}

// REQUIRES: rows > 0.
int LegendFirstRowTop(GraphMode mode, std::size_t rows) {
    if (mode == GraphMode::Output) return kLegendTopRowsTop_px;
    return kPowerLegendLastRowTop_px - static_cast<int>(rows - 1) * kLegendRowStep_px;
}

void DrawLegend(Surface& surface, std::span<const OverlayDesign> designs, GraphMode mode) {
    std::vector<std::string_view> names;
    for (const OverlayDesign& design : designs) names.emplace_back(design.name);
    DrawOverlayLegend(surface, names, LegendFirstRowTop(mode, designs.size()));
}

}  // namespace

void DrawOverlayChart(Surface& surface, std::span<const OverlayDesign> designs, GraphMode mode) {
    designs = designs.first(std::min(designs.size(), kMaxOverlayDesigns));
    const Pen* previousPen = &surface.SelectedPen();
    DrawEmptyChart(surface, mode == GraphMode::Output);

    DrawCurves(surface, designs, mode);
    if (!designs.empty()) DrawLegend(surface, designs, mode);
    surface.SelectPen(previousPen);
}

}  // namespace resonara
