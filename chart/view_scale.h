#pragma once

#include "chart/surface.h"

namespace resonara {

// A view drawn to scale: a length `u` across the view lies u * pxPerUnit
// pixels right of the origin, a height `v` up the view as many pixels above
// it. Positions are truncated toward zero; anything farther than any canvas
// is held at a distance that still converts, and a position that is not a
// number lies at the surface's (0, 0).
struct ViewScale {
    double pxPerUnit = 1;
    Point origin;  // where (0, 0) of the view lies on the surface

    int X(double u) const;
    int Y(double v) const;
    // The pixels of the view's rectangle from (u0, v0) to (u1, v1), in either order.
    Rect Box(double u0, double v0, double u1, double v1) const;
};

}  // namespace resonara
