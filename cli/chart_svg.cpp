/*
 * Draws a picture on a surface the size of the whole chart image and then shows only the picture's
 * region. ChartSvg returns the picture's problem as its error instead of a document.
 */
#include "chart/chart_image_size.h"
#include "chart/svg_surface.h"
#include "cli/chart_pictures.h"
#include "cli/reports.h"

namespace resonara {

std::string PictureSvg(const ChartPicture& picture) {
    SvgSurface surface(kChartImageWidth_px, kChartImageHeight_px);
    DrawChartPicture(surface, picture);
    // Cutting after drawing keeps the region in the same full-image coordinates the drawing used.
    surface.ShowOnly(picture.region);
    return surface.Document();
}

std::optional<std::string> ChartSvg(const DesignerOptions& options, std::span<const NamedRun> runs,
                                    std::string& error) {
    const PictureOfRuns picture(options, runs);
    if (!picture.Problem().empty()) {
        error = picture.Problem();
        return std::nullopt;
    }
    return PictureSvg(picture.Picture());
}

}  // namespace resonara
