#include "chart/chart_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "chart/recording_surface.h"
#include "chart/response_chart.h"
#include "chart/svg_font_metrics.h"
#include "tests/chart/chart_fixtures.h"

namespace resonara {
namespace {

using namespace test;

// By hand from the surface font's advances (in 1/64 px): "dB" is 595 + 634 = 19 px
// wide with its right edge at 40, so the left is 21; "1000" is 4 * 578 = 36 px
// centred on 740, so the right is 758; the title's top is 210 and "Frequency(Hz)"
// ends 15 px below 515, at 530. With 6 px around: 15, 204, 764, 536.
TEST(ChartRegion, HoldsTitleLabelsAndPlotWithASmallMargin) { EXPECT_EQ(ChartRegion(), (Rect{15, 204, 764, 536})); }

// Grows `r` to hold the pixels of `op`: a line's two ends, a text's cell.
void Enclose(Rect& r, const DrawOp& op) {
    const auto hold = [&r](int left, int top, int right, int bottom) {
        r = {std::min(r.left, left), std::min(r.top, top), std::max(r.right, right), std::max(r.bottom, bottom)};
    };
    if (const auto* line = std::get_if<LineOp>(&op)) {
        for (const Point p : {line->from, line->to}) hold(p.x, p.y, p.x + 1, p.y + 1);
    } else if (const auto* text = std::get_if<TextOp>(&op)) {
        const int width = TextWidth_px(kSurfaceFontMetrics, text->text);
        const int left = text->align == TA_CENTER  ? text->reference.x - width / 2
                         : text->align == TA_RIGHT ? text->reference.x - width
                                                   : text->reference.x;
        hold(left, text->reference.y, left + width, text->reference.y + kSurfaceFontMetrics.height_px);
    }
}

TEST(ChartRegion, IsWhatTheChartDrawsInEitherModeAndAMargin) {
    Rect drawn{10000, 10000, -10000, -10000};
    for (const BoxDesign& design : {ChartDesign(1, 0, 1), ChartDesign(0, 1, 1)}) {
        RecordingSurface surface(kMainClient);
        DrawResponseChart(surface, design);
        for (const DrawOp& op : surface.Operations()) Enclose(drawn, op);
    }
    const Rect region = ChartRegion();
    EXPECT_EQ(region, (Rect{drawn.left - kChartRegionMargin_px, drawn.top - kChartRegionMargin_px,
                            drawn.right + kChartRegionMargin_px, drawn.bottom + kChartRegionMargin_px}));
}

}  // namespace
}  // namespace resonara
