#pragma once

#include <span>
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

private:
    std::vector<OverlayDesign> overlay_;
    ChartPicture picture_;
};

}  // namespace resonara
