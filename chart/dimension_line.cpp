/*
 * Draws dimension lines with a fixed thin blue pen. Each function saves the selected pen and text
 * alignment, draws the line with a tick at each end, writes the text, and then selects the saved
 * pen and alignment again.
 */
#include "chart/dimension_line.h"

namespace resonara {
namespace {

constexpr Pen kDimensionPen{1, {0, 0, 170}};
constexpr int kTickHalf_px = 4;
// Between the line and its text.
constexpr int kTextGap_px = 3;
// Half the height of a text cell, to set a text level with a point.
constexpr int kHalfTextHeight_px = 7;

}  // namespace

void DrawAcrossDimension(Surface& surface, int left, int right, int y, std::string_view text) {
    const Pen* previousPen = surface.SelectPen(&kDimensionPen);
    surface.MoveTo(left, y);
    surface.LineTo(right + 1, y);
    for (const int x : {left, right}) {
        surface.MoveTo(x, y - kTickHalf_px);
        surface.LineTo(x, y + kTickHalf_px + 1);
    }
    const unsigned previousAlign = surface.SetTextAlign(TA_CENTER | TA_TOP);
    surface.TextOut((left + right) / 2, y + kTextGap_px, text);
    surface.SetTextAlign(previousAlign);
    surface.SelectPen(previousPen);
}

void DrawUpDimension(Surface& surface, int x, int top, int bottom, std::string_view text) {
    const Pen* previousPen = surface.SelectPen(&kDimensionPen);
    surface.MoveTo(x, top);
    surface.LineTo(x, bottom + 1);
    for (const int y : {top, bottom}) {
        surface.MoveTo(x - kTickHalf_px, y);
        surface.LineTo(x + kTickHalf_px + 1, y);
    }
    const unsigned previousAlign = surface.SetTextAlign(TA_RIGHT | TA_TOP);
    // The text sits kTextGap_px left of the ticks' left end and is raised by half a text height so
    // that its middle lines up with the line's middle: for top 100 and bottom 200, the text's top
    // is at 143.
    surface.TextOut(x - kTextGap_px - kTickHalf_px, (top + bottom) / 2 - kHalfTextHeight_px, text);
    surface.SetTextAlign(previousAlign);
    surface.SelectPen(previousPen);
}

}  // namespace resonara
