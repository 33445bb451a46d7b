#pragma once

#include "chart/surface.h"
#include "chart/view_scale.h"
#include "engine/build_plan.h"

namespace resonara {

// One view of a box to build, as a section: it looks along one direction of
// the box from a plane across it. The boards the plane cuts show their
// thickness in the darker wood colour, the boards beyond it their faces in
// the lighter; holes are white and port tubes grey, every part outlined.
// The port tubes are drawn wherever they lie, in front of the plane too.
struct BoxView {
    BoxAxis across = BoxAxis::Length;  // left to right in the view
    BoxAxis up = BoxAxis::Width;       // bottom to top
    BoxAxis through = BoxAxis::Depth;  // the direction looked along
    double cutAt = 0;                  // where the plane lies along `through`
    bool lookingForward = true;        // toward larger positions along `through`
    ViewScale scale;                   // from the box's lengths to the surface's pixels
};

// The view from the front with the front board off: the section through the
// middle of the front chamber, looking at the inner baffle.
BoxView FrontView(const BuildPlan& plan, const ViewScale& scale);
// The view of the right side: the section through the middle of the length,
// looking toward the left side, the front on the left.
BoxView SideSection(const BuildPlan& plan, const ViewScale& scale);

// The outer outline of the view's box, in pixels.
Rect ViewBounds(const BuildPlan& plan, const BoxView& view);

// The pen and brush selected before are selected again.
void DrawBoxView(Surface& surface, const BuildPlan& plan, const BoxView& view);

}  // namespace resonara
