#pragma once

#include <string_view>

#include "chart/surface.h"
#include "chart/svg_font_metrics.h"

namespace resonara {

// The cell a text fills when a surface draws it at `reference` with `align`
// in `font`: its width from the left, centre or right edge at the reference x,
// its full height down from the reference y. Right and bottom exclusive.
Rect TextCell(const FontMetricsTable& font, Point reference, unsigned align, std::string_view text);

// The smallest rectangle holding both.
Rect Enclosing(const Rect& a, const Rect& b);

}  // namespace resonara
