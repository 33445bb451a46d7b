#pragma once

#include "chart/surface.h"

namespace resonara {

// A rectangle filled with one colour as one flat one-pixel line per row,
// which every surface paints or writes as a single rectangle. Right and
// bottom exclusive; an empty rectangle draws nothing. The pen selected
// before is selected again.
void FillRect(Surface& surface, const Rect& rect, Color color);

// The rectangle's four edges with the selected pen, its corners (left, top)
// and (right, bottom) both on them.
void OutlineRect(Surface& surface, const Rect& rect);

}  // namespace resonara
