#include "chart/chart_image_size.h"
#include "chart/svg_surface.h"
#include "cli/chart_pictures.h"
#include "cli/reports.h"

namespace resonara {

std::optional<std::string> ChartSvg(const DesignerOptions& options, std::span<const NamedRun> runs, std::string&) {
    const PictureOfRuns picture(options, runs);
    SvgSurface surface(kChartImageWidth_px, kChartImageHeight_px);
    DrawChartPicture(surface, picture.Picture());
    surface.ShowOnly(picture.Picture().region);
    return surface.Document();
}

}  // namespace resonara
