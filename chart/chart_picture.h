#pragma once

#include <span>

#include "chart/chart_image_size.h"
#include "chart/front_chart.h"
#include "chart/impedance_chart.h"
#include "chart/overlay_chart.h"
#include "chart/surface.h"
#include "engine/box_design.h"
#include "engine/build_plan.h"

namespace resonara {

// What a picture of the chart shows: the chart of one record as the main
// window draws it, or several designs on one overlay chart, or the impedance
// of one design or several, or the drawing of
// a box to build, or a search's front, and the part of the window's client
// area the picture is cut to.
struct ChartPicture {
    const BuildPlan* build = nullptr;        // the drawing of this plan, or, when null,
    const BoxDesign* design = nullptr;       // the window's chart of this record, or, when null,
    const FrontPlot* front = nullptr;        // this front, or, when null too,
    std::span<const OverlayDesign> overlay;  // these designs on one chart
    // When not empty, the impedance chart of these designs instead of the
    // record's chart or the overlay: one design alone, several as an overlay.
    std::span<const ImpedanceOverlayCurve> impedance;
    GraphMode overlayMode = GraphMode::Output;
    Rect region{0, 0, kChartImageWidth_px, kChartImageHeight_px};  // in client pixels
};

// Draws the picture's chart on a surface of the whole client area; the
// surface or its image is cut to the region afterwards.
void DrawChartPicture(Surface& surface, const ChartPicture& picture);

}  // namespace resonara
