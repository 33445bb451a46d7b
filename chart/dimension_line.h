#pragma once

#include <string_view>

#include "chart/surface.h"

namespace resonara {

// A dimension of a drawing: a thin blue line from one end to the other with
// a short tick across it at each end, and its text, centred under a line
// across the drawing or right-aligned left of one up it, level with its
// middle. The pen and the text alignment selected before are selected again.
void DrawAcrossDimension(Surface& surface, int left, int right, int y, std::string_view text);
void DrawUpDimension(Surface& surface, int x, int top, int bottom, std::string_view text);

}  // namespace resonara
