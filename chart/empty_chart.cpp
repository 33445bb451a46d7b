/*
 * Draws the empty response chart in layers, each with its own pen: DrawEmptyPlot() paints
 * background, then frame, then grid, and DrawEmptyChart() adds the axis labels over them.
 */
#include "chart/empty_chart.h"

#include "chart/chart_labels.h"
#include "chart/palette.h"
#include "chart/plot_area.h"

namespace resonara {
namespace {

// These pens have static storage, so their addresses stay valid while a surface still has one
// selected after return.
constexpr Pen kBackgroundPen{1, kPlotBlue};
constexpr Pen kFramePen{1, kBlack};
constexpr Pen kGridPen{1, kGridGrey};

}  // namespace

void DrawEmptyPlot(Surface& surface) {
    surface.SelectPen(&kBackgroundPen);
    DrawPlotBackground(surface);
    surface.SelectPen(&kFramePen);
    DrawPlotFrame(surface);
    surface.SelectPen(&kGridPen);
    DrawPlotGrid(surface);
}

void DrawEmptyChart(Surface& surface, bool outputMode) {
    DrawEmptyPlot(surface);

    // The texts are drawn with the frame pen selected.
    surface.SelectPen(&kFramePen);
    DrawAxisLabels(surface, outputMode);
}

}  // namespace resonara
