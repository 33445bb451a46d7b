/*
 * Draws the overlay legend and hands out the overlay curve pens, built at compile time from
 * kOverlayColors so that curve i and legend row i share one pen. DrawOverlayLegend() sets right
 * alignment and the plot-blue background, then places each row kLegendRowStep_px below the last,
 * measuring its name to put the colour line to its left.
 */
#include "chart/overlay_legend.h"

#include <array>

#include "chart/overlay_palette.h"
#include "chart/palette.h"
#include "chart/svg_font_metrics.h"

namespace resonara {
namespace {

constexpr int kCurvePenWidth_px = 2;
constexpr int kLegendTextRight_px = kPlotRight_px - 6;
constexpr int kLegendLineLength_px = 40;
constexpr int kLegendLineGap_px = 10;
constexpr int kLegendLineBelowTop_px = 10;  // the line through the middle of the text cell

using CurvePens = std::array<Pen, kMaxOverlayDesigns>;

constexpr CurvePens MakeCurvePens() {
    CurvePens pens{};
    for (std::size_t i = 0; i < kMaxOverlayDesigns; ++i) pens[i] = {kCurvePenWidth_px, kOverlayColors[i]};
    return pens;
}

constexpr CurvePens kCurvePens = MakeCurvePens();

void DrawLegendRow(Surface& surface, int top, std::string_view name) {
    // The name's width sets where the line ends: a 50-pixel name gives a line from
    // kLegendTextRight_px-100 to kLegendTextRight_px-60.
    const int lineRight = kLegendTextRight_px - TextWidth_px(kSurfaceFontMetrics, name) - kLegendLineGap_px;
    surface.MoveTo(lineRight - kLegendLineLength_px, top + kLegendLineBelowTop_px);
    surface.LineTo(lineRight, top + kLegendLineBelowTop_px);
    surface.TextOut(kLegendTextRight_px, top, name);
}

}  // namespace

const Pen& OverlayCurvePen(std::size_t i) { return kCurvePens[i]; }

void DrawOverlayLegend(Surface& surface, std::span<const std::string_view> names, int firstRowTop_px) {
    surface.SetTextAlign(TA_RIGHT | TA_TOP);
    surface.SetBkColor(kPlotBlue);
    for (std::size_t i = 0; i < names.size(); ++i) {
        surface.SelectPen(&kCurvePens[i]);
        DrawLegendRow(surface, firstRowTop_px + static_cast<int>(i) * kLegendRowStep_px, names[i]);
    }
}

}  // namespace resonara
