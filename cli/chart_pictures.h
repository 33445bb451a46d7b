#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/chart_picture.h"
#include "chart/overlay_chart.h"
#include "cli/reports.h"

namespace resonara {

// The designs of an invocation as a picture asks for them; the picture points
// into them, so they outlive it.
class PictureOfRuns {
public:
    PictureOfRuns(const DesignerOptions& options, std::span<const NamedRun> runs);
    PictureOfRuns(const PictureOfRuns&) = delete;
    PictureOfRuns& operator=(const PictureOfRuns&) = delete;

    const ChartPicture& Picture() const { return picture_; }

    // Why the picture cannot be drawn: --mode impedance of a design without Re; empty when it can.
    const std::string& Problem() const { return problem_; }

private:
    std::vector<OverlayDesign> overlay_;
    std::vector<ImpedanceOverlayCurve> impedance_;
    ChartPicture picture_;
    std::string problem_;
};

// Any picture of the chart as an SVG document cut to its region.
std::string PictureSvg(const ChartPicture& picture);
// The same as a PNG image, painted as the window paints it by the painter
// library, loaded the first time a picture is asked for; nothing, with one line
// saying why in `error`, when it cannot be painted.
std::optional<std::string> PicturePng(const ChartPicture& picture, std::string& error);

}  // namespace resonara
