#include "chart_image_size.h"
#include "reports.h"
#include "response_chart.h"
#include "svg_surface.h"

namespace resonara {

std::optional<std::string> ChartSvg(const DesignerRun& run, std::string&) {
    SvgSurface surface(kChartImageWidth_px, kChartImageHeight_px);
    DrawResponseChart(surface, run.design);
    return surface.Document();
}

}  // namespace resonara
