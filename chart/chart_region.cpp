/*
 * Finds the crop rectangle for a chart-only picture. It encloses the plot bounds and every label
 * of both modes, grows the result by the margin on each side, and clips it to the chart image
 * size.
 */
#include "chart/chart_region.h"

#include <algorithm>

#include "chart/chart_image_size.h"
#include "chart/chart_labels.h"
#include "chart/plot_area.h"
#include "chart/svg_font_metrics.h"
#include "chart/text_cell.h"

namespace resonara {
namespace {

Rect Grown(const Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

Rect WithinClientArea(const Rect& r) {
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, kChartImageWidth_px),
            std::min(r.bottom, kChartImageHeight_px)};
}

}  // namespace

Rect ChartRegion() {
    const Rect chart = Enclosing(PlotBounds(), AxisLabelBounds(kSurfaceFontMetrics));
    return WithinClientArea(Grown(chart, kChartRegionMargin_px));
}

}  // namespace resonara
