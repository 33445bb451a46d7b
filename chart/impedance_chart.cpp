/*
 * Draws impedance magnitude curves on the shared plot. The ohm axis is fitted to the highest
 * finite sample over all curves drawn, the empty chart is drawn with that axis's labels, and then
 * each curve is mapped to rows and drawn. The single-curve path uses the red pen; the overlay path
 * gives design i OverlayCurvePen(i) and adds a legend. Both remember the selected pen first and
 * select it again last.
 */
#include "chart/impedance_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "chart/chart_labels.h"
#include "chart/curve_plot.h"
#include "chart/empty_chart.h"
#include "chart/ohm_axis.h"
#include "chart/overlay_legend.h"
#include "chart/overlay_palette.h"
#include "chart/palette.h"

namespace resonara {
namespace {

constexpr std::string_view kImpedanceTitle = "Impedance: Ohms vs. Frequency";
constexpr std::string_view kOhmUnit = "ohm";
constexpr Pen kRedCurvePen{2, kCurveRed};

// The higher of `highest` and the curve's highest finite sample.
double HighestSample(const ResponseCurve& curve, double highest) {
    // Starting from `highest` lets several curves share one running maximum; NaN and infinite
    // samples are skipped, so they never set the axis.
    for (const double ohm : curve) {
        if (std::isfinite(ohm) && ohm > highest) highest = ohm;
    }
    return highest;
}

CurveRows MapOhmRows(const ResponseCurve& curve, const OhmAxis& axis) {
    CurveRows y{};
    for (std::size_t i = 0; i < kCurveSamples; ++i) y[i] = axis.ToY(curve[i]);
    return y;
}

void DrawEmptyImpedanceChart(Surface& surface, const OhmAxis& axis) {
    DrawEmptyPlot(surface);
    DrawFrequencyLabels(surface);
    DrawChartTitle(surface, kImpedanceTitle);
    DrawLevelLabels(surface, axis.LabelTexts(), kOhmUnit);
}

}  // namespace

void DrawImpedanceChart(Surface& surface, const ResponseCurve& magnitude_ohm) {
    const Pen* previousPen = &surface.SelectedPen();
    // Starting at 0 means a curve with no positive finite sample passes 0 on, and FitOhmAxis()
    // answers that with 1-ohm steps.
    const OhmAxis axis = FitOhmAxis(HighestSample(magnitude_ohm, 0));
    DrawEmptyImpedanceChart(surface, axis);
    surface.SelectPen(&kRedCurvePen);
    DrawCurve(surface, MapCurveColumns(), MapOhmRows(magnitude_ohm, axis));
    surface.SelectPen(previousPen);
}

void DrawImpedanceOverlay(Surface& surface, std::span<const ImpedanceOverlayCurve> curves) {
    // Truncating first keeps both the pens and the legend rows within the kMaxOverlayDesigns
    // colours.
    curves = curves.first(std::min(curves.size(), kMaxOverlayDesigns));
    const Pen* previousPen = &surface.SelectedPen();
    double highest = 0;
    for (const ImpedanceOverlayCurve& curve : curves) highest = HighestSample(curve.magnitude_ohm, highest);
    const OhmAxis axis = FitOhmAxis(highest);
    DrawEmptyImpedanceChart(surface, axis);

    const CurveColumns x = MapCurveColumns();
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        surface.SelectPen(&OverlayCurvePen(i));
        DrawCurve(surface, x, MapOhmRows(curves[i].magnitude_ohm, axis));
        names.emplace_back(curves[i].name);
    }
    if (!names.empty()) DrawOverlayLegend(surface, names, kLegendTopRowsTop_px);
    surface.SelectPen(previousPen);
}

}  // namespace resonara
