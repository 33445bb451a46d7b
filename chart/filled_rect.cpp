/*
 * Fills and outlines rectangles with plain pen moves and lines on a Surface.
 */
#include "chart/filled_rect.h"

namespace resonara {

void FillRect(Surface& surface, const Rect& rect, Color color) {
    const Pen pen{1, color};
    const Pen* previous = surface.SelectPen(&pen);
    // Each row from top to bottom-1 gets one line: top 5, bottom 7 draws rows 5 and 6.
    for (int y = rect.top; y < rect.bottom; ++y) {
        if (rect.left >= rect.right) break;
        surface.MoveTo(rect.left, y);
        surface.LineTo(rect.right, y);
    }
    // The local pen dies on return, so the caller's pen must be selected again first.
    surface.SelectPen(previous);
}

void OutlineRect(Surface& surface, const Rect& rect) {
    surface.MoveTo(rect.left, rect.top);
    surface.LineTo(rect.right, rect.top);
    surface.LineTo(rect.right, rect.bottom);
    surface.LineTo(rect.left, rect.bottom);
    surface.LineTo(rect.left, rect.top);
}

}  // namespace resonara
