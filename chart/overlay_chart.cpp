#include "chart/overlay_chart.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "chart/chart_scale.h"
#include "chart/curve_plot.h"
#include "chart/empty_chart.h"
#include "chart/overlay_palette.h"
#include "chart/palette.h"
#include "chart/svg_font_metrics.h"
#include "engine/usable_output.h"

namespace resonara {
namespace {

constexpr int kCurvePenWidth_px = 2;

// The legend's rows lie in the plot's right part where the mode's curves seldom
// go: in the output mode near the top, above the passband; in the power mode
// low down, the last row where the main chart's "Thermal Limit" row sits, below
// the levels of the upper band. Names are right-aligned inside the plot so that
// a long one grows to the left, and each line ends a gap before its name.
constexpr int kOutputLegendFirstRowTop_px = kPlotTop_px + 8;
constexpr int kPowerLegendLastRowTop_px = 442;
constexpr int kLegendRowStep_px = 18;
constexpr int kLegendTextRight_px = kPlotRight_px - 6;
constexpr int kLegendLineLength_px = 40;
constexpr int kLegendLineGap_px = 10;
constexpr int kLegendLineBelowTop_px = 10;  // the line through the middle of the text cell

using CurvePens = std::array<Pen, kMaxOverlayDesigns>;

constexpr CurvePens MakeCurvePens() {
    CurvePens pens{};
    for (std::size_t i = 0; i < kMaxOverlayDesigns; ++i) pens[i] = {kCurvePenWidth_px, kOverlayColors[i]};
    return pens;
}

constexpr CurvePens kCurvePens = MakeCurvePens();

CurveRows RowsOf(const BoxDesign& design, GraphMode mode) {
    if (mode == GraphMode::Output) return MapCurveRows(design.curveA, OutputLevelToY);
    return MapCurveRows(UsableMaximumOutput(design.curveB, design.curveC), PowerLevelToY);
}

void DrawCurves(Surface& surface, std::span<const OverlayDesign> designs, GraphMode mode) {
    const CurveColumns x = MapCurveColumns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].design.calculated != 1) continue;
        surface.SelectPen(&kCurvePens[i]);
        DrawCurve(surface, x, RowsOf(designs[i].design, mode));
    }
}

void DrawLegendRow(Surface& surface, int top, const std::string& name) {
    const int lineRight = kLegendTextRight_px - TextWidth_px(kSurfaceFontMetrics, name) - kLegendLineGap_px;
    surface.MoveTo(lineRight - kLegendLineLength_px, top + kLegendLineBelowTop_px);
    surface.LineTo(lineRight, top + kLegendLineBelowTop_px);
    surface.TextOut(kLegendTextRight_px, top, name);
}

// REQUIRES: rows > 0.
int LegendFirstRowTop(GraphMode mode, std::size_t rows) {
    if (mode == GraphMode::Output) return kOutputLegendFirstRowTop_px;
    return kPowerLegendLastRowTop_px - static_cast<int>(rows - 1) * kLegendRowStep_px;
}

void DrawLegend(Surface& surface, std::span<const OverlayDesign> designs, GraphMode mode) {
    surface.SetTextAlign(TA_RIGHT | TA_TOP);
    surface.SetBkColor(kPlotBlue);
    const int firstTop = LegendFirstRowTop(mode, designs.size());
    for (std::size_t i = 0; i < designs.size(); ++i) {
        surface.SelectPen(&kCurvePens[i]);
        DrawLegendRow(surface, firstTop + static_cast<int>(i) * kLegendRowStep_px, designs[i].name);
    }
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
