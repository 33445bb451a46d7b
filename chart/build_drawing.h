#pragma once

#include "chart/surface.h"
#include "engine/build_plan.h"

namespace resonara {

// The drawing of a box to build on a white page of the chart picture's size
// (768 x 554 pixels): a front view with the front board off and a side
// section, both to one scale with a scale bar, the outer sizes and the
// chamber depths written on them; the cut list and the holes' places beside
// them; the ports, whether they fit and the advice under them. A plan whose
// sizes are not all finite and positive gets the page and a line saying so.
// The pen, brush, text alignment and background selected before are
// selected again.
void DrawBuildPlan(Surface& surface, const BuildPlan& plan);

}  // namespace resonara
