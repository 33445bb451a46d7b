/*
 * Places a text's cell from its measured width and the horizontal alignment bits, and joins two
 * rectangles into their common bound.
 */
#include "chart/text_cell.h"

#include <algorithm>

namespace resonara {
namespace {

// Alignment bits of the horizontal reference; centre includes the right bit.
constexpr unsigned kHorizontalAlignMask = TA_CENTER;

// With width 41 at x 100, centre gives 80, so 20 pixels lie left of x and 21 from it rightwards;
// right gives 59; any other value leaves the left edge at x.
int CellLeft(int x, unsigned align, int width) {
    switch (align & kHorizontalAlignMask) {
        case TA_CENTER: return x - width / 2;
        case TA_RIGHT: return x - width;
        default: return x;
    }
}

}  // namespace

Rect TextCell(const FontMetricsTable& font, Point reference, unsigned align, std::string_view text) {
    const int width = TextWidth_px(font, text);
    const int left = CellLeft(reference.x, align, width);
    return {left, reference.y, left + width, reference.y + font.height_px};
}

Rect Enclosing(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace resonara
