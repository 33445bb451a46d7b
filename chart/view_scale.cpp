/*
 * Converts view coordinates to surface pixels by scaling about an origin, with v growing upward in
 * the view and downward on the surface.
 */
#include "chart/view_scale.h"

#include <algorithm>
#include <cmath>

namespace resonara {
namespace {

// Far beyond any canvas, and far inside what an int holds.
constexpr double kFarAway_px = 1e6;

// Clamping before the cast keeps infinities and huge values inside int; the cast then truncates,
// so -0.7 becomes 0 and 2.9 becomes 2.
int Pixel(double position) {
    if (std::isnan(position)) return 0;
    return static_cast<int>(std::clamp(position, -kFarAway_px, kFarAway_px));
}

}  // namespace

int ViewScale::X(double u) const { return Pixel(origin.x + u * pxPerUnit); }

int ViewScale::Y(double v) const { return Pixel(origin.y - v * pxPerUnit); }

// Min and max reorder the corners, so v0 above v1 still gives top below bottom in value.
Rect ViewScale::Box(double u0, double v0, double u1, double v1) const {
    const int x0 = X(u0);
    const int x1 = X(u1);
    const int y0 = Y(v0);
    const int y1 = Y(v1);
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

}  // namespace resonara
