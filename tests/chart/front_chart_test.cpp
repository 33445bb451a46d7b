#include "chart/front_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_region.h"
#include "chart/chart_scale.h"
#include "chart/recording_surface.h"
#include "chart/svg_font_metrics.h"
#include "chart/text_cell.h"
#include "tests/chart/chart_fixtures.h"

namespace resonara {
namespace {

using namespace test;

RecordingSurface Drawn(const FrontPlot& plot) {
    RecordingSurface surface(kMainClient);
    DrawFrontChart(surface, plot);
    return surface;
}

Point Centre(const Rect& r) { return {(r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2}; }

bool HasText(const RecordingSurface& surface, const std::string& text) {
    const std::vector<TextOp> texts = surface.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const TextOp& op) { return op.text == text; });
}

// Three designs: 50 liters at 40 Hz and 100 dB, 80 liters at 35 Hz and 110 dB,
// 110 liters at 30 Hz and 105 dB. By hand, the volumes span 60 liters; with a
// margin of 8% a side the axis needs 69.6 liters, some 6 steps of 11.6: a round
// step of 20 gives 40..120;
// Fl spans 10 Hz, 11.6 with the margins: a step of 2 gives 28..42 Hz.
const FrontPlot kPlot{{{40, 50, 100}, {35, 80, 110}, {30, 110, 105}}, "liters"};

TEST(FrontChart, PutsEachDesignAtItsVolumeAndFl) {
    const RecordingSurface surface = Drawn(kPlot);
    const std::vector<EllipseOp> dots = surface.Ellipses();
    ASSERT_GE(dots.size(), 3u);
    const double across = kPlotRight_px - kPlotLeft_px;
    const double up = kPlotBottom_px - kPlotTop_px;
    const Point expected[] = {
        {kPlotLeft_px + static_cast<int>((50 - 40) / 80.0 * across), kPlotBottom_px - static_cast<int>(12 / 14.0 * up)},
        {kPlotLeft_px + static_cast<int>((80 - 40) / 80.0 * across), kPlotBottom_px - static_cast<int>(7 / 14.0 * up)},
        {kPlotLeft_px + static_cast<int>((110 - 40) / 80.0 * across), kPlotBottom_px - static_cast<int>(2 / 14.0 * up)},
    };
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Centre(dots[i].bounds), expected[i]) << i;
    for (const char* label : {"40", "80", "120", "28", "42", "Total Volume(liters)", "Hz"}) {
        EXPECT_TRUE(HasText(surface, label)) << label;
    }
}

// The quietest dot takes the scale's dark end and the loudest its yellow end;
// the key runs from the loudest down.
TEST(FrontChart, FillsEachDotByItsLoudnessAndKeysTheScale) {
    const RecordingSurface surface = Drawn(kPlot);
    const std::vector<EllipseOp> ellipses = surface.Ellipses();
    ASSERT_EQ(ellipses.size(), 3u + 5u);
    constexpr Color kQuiet{68, 1, 84};
    constexpr Color kLoud{253, 231, 37};
    EXPECT_EQ(ellipses[0].brush.color, kQuiet);
    EXPECT_EQ(ellipses[1].brush.color, kLoud);
    EXPECT_EQ(ellipses[3].brush.color, kLoud);
    EXPECT_EQ(ellipses[7].brush.color, kQuiet);
    for (const char* level : {"Loudness", "110.0 dB", "107.5 dB", "105.0 dB", "102.5 dB", "100.0 dB"}) {
        EXPECT_TRUE(HasText(surface, level)) << level;
    }
    // One level alone: one key row, at the loud end.
    const RecordingSurface single = Drawn({{{40, 50, 100}}, "in3"});
    ASSERT_EQ(single.Ellipses().size(), 2u);
    EXPECT_EQ(single.Ellipses()[0].brush.color, kLoud);
    EXPECT_TRUE(HasText(single, "Total Volume(in3)"));
}

// A picture cut to the chart region shows every text of the front whole.
TEST(FrontChart, LiesWithinTheChartRegion) {
    const Rect region = ChartRegion();
    for (const FrontPlot& plot : {kPlot, FrontPlot{{{60, 6000, 100}, {45.25, 9000, 110}}, "in3"}, FrontPlot{}}) {
        const RecordingSurface surface = Drawn(plot);
        for (const TextOp& text : surface.Texts()) {
            const Rect cell = TextCell(kSurfaceFontMetrics, text.reference, text.align, text.text);
            EXPECT_EQ(Enclosing(cell, region), region) << text.text;
        }
        for (const EllipseOp& dot : surface.Ellipses()) EXPECT_EQ(Enclosing(dot.bounds, region), region);
    }
}

}  // namespace
}  // namespace resonara
