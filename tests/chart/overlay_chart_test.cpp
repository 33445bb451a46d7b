#include "chart/overlay_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "chart/overlay_palette.h"
#include "chart/recording_surface.h"
#include "chart/response_chart.h"
#include "chart/svg_font_metrics.h"
#include "tests/chart/chart_fixtures.h"

namespace resonara {
namespace {

using namespace test;

// The Okabe-Ito colours in the overlay's order, two pixels wide like every curve.
constexpr Pen kVermillion{2, {213, 94, 0}};
constexpr Pen kBlue{2, {0, 114, 178}};
constexpr Pen kBlack{2, {0, 0, 0}};

// A calculated design with flat curves: A at `output` dB, B and C at the given levels.
OverlayDesign Flat(std::string name, double output, double excursion = 60, double thermal = 90) {
    BoxDesign design = ChartDesign(1, 0, 1);
    design.curveA.fill(output);
    design.curveB.fill(excursion);
    design.curveC.fill(thermal);
    return {std::move(name), design};
}

RecordingSurface Drawn(const std::vector<OverlayDesign>& designs, GraphMode mode) {
    RecordingSurface surface(kMainClient);
    DrawOverlayChart(surface, designs, mode);
    return surface;
}

std::size_t CountOnRow(const RecordingSurface& surface, const Pen& pen, int y) {
    return test::CountOnRow(LinesWithPen(surface, pen), y);
}

TEST(OverlayChart, DrawsTheWindowsPlotAndLabelsOfTheMode) {
    // Uncalculated, the window's chart is its plot and labels alone.
    for (const GraphMode mode : {GraphMode::Output, GraphMode::Power}) {
        const bool output = mode == GraphMode::Output;
        RecordingSurface window(kMainClient);
        DrawResponseChart(window, ChartDesign(output ? 1 : 0, output ? 0 : 1, 0));
        const std::vector<DrawOp> overlay = Drawn({Flat("one", 0)}, mode).Operations();
        const std::vector<DrawOp>& plot = window.Operations();
        ASSERT_GT(overlay.size(), plot.size());
        EXPECT_TRUE(std::equal(plot.begin(), plot.end(), overlay.begin())) << (output ? "output" : "power");
    }
}

TEST(OverlayChart, OutputModeDrawsEachCurveAInItsOwnColour) {
    // 0 dB maps to row 366, +5 dB to 1 - trunc(30 * 5 - 490) = 341, -5 dB to 391.
    const RecordingSurface surface = Drawn({Flat("a", 0), Flat("b", 5), Flat("c", -5)}, GraphMode::Output);
    EXPECT_EQ(CountOnRow(surface, kVermillion, 366), kFullCurveSegments);
    EXPECT_EQ(CountOnRow(surface, kBlue, 341), kFullCurveSegments);
    EXPECT_EQ(CountOnRow(surface, kBlack, 391), kFullCurveSegments);
    // Each pen draws its curve and its legend line, nothing else.
    for (const Pen& pen : {kVermillion, kBlue, kBlack}) EXPECT_EQ(LinesWithPen(surface, pen).size(), 990u);
}

TEST(OverlayChart, PowerModeDrawsTheLowerOfTheTwoLimits) {
    // Excursion 60 below thermal 90: row trunc(490 - 60 * 1.666666666) = 390.
    // Excursion 100 above thermal 90: row trunc(490 - 90 * 1.666666666) = 340.
    OverlayDesign crossing = Flat("crossing", 0, 100, 90);
    for (std::size_t i = 0; i < 500; ++i) crossing.design.curveB[i] = 60;  // 10..509 Hz
    const RecordingSurface surface =
        Drawn({Flat("cone", 0, 60, 90), Flat("heat", 0, 100, 90), crossing}, GraphMode::Power);
    EXPECT_EQ(CountOnRow(surface, kVermillion, 390), kFullCurveSegments);
    EXPECT_EQ(CountOnRow(surface, kBlue, 340), kFullCurveSegments);
    // 499 segments within 10..509 Hz, one step from 509 to 510 Hz, the rest at 340.
    EXPECT_EQ(CountOnRow(surface, kBlack, 390), 499u);
    EXPECT_EQ(CountOnRow(surface, kBlack, 340), kFullCurveSegments - 500);
    // No curve A on the power scale: 0 dB there would be row 490, outside the plot.
    EXPECT_EQ(CountOnRow(surface, kVermillion, 490), 0u);
}

// Three legend rows at `tops`: each name right-aligned at 734, its 40-pixel line
// ending 10 pixels before the name, through the row 10 below its top.
void CheckLegend(GraphMode mode, const int (&tops)[3]) {
    const std::vector<OverlayDesign> designs{Flat("Small box", 0), Flat("B", 5), Flat("Third design", -5)};
    const RecordingSurface surface = Drawn(designs, mode);
    const std::vector<TextOp> texts = surface.Texts();
    ASSERT_GE(texts.size(), 3u);
    const Pen pens[] = {kVermillion, kBlue, kBlack};
    for (std::size_t i = 0; i < 3; ++i) {
        const TextOp& text = texts[texts.size() - 3 + i];
        EXPECT_EQ(text, (TextOp{{734, tops[i]}, TA_RIGHT | TA_TOP, kLegendBlue, designs[i].name}));
        const int lineRight = 734 - TextWidth_px(kSurfaceFontMetrics, designs[i].name) - 10;
        const std::vector<LineOp> lines = LinesWithPen(surface, pens[i]);
        EXPECT_EQ(lines.back(), (LineOp{{lineRight - 40, tops[i] + 10}, {lineRight, tops[i] + 10}, pens[i]}));
    }
}

struct LegendCase {
    const char* name;
    GraphMode mode;
    int tops[3];
};

TEST(OverlayChart, LegendNamesEachDesignRightAlignedWithItsLine) {
    const LegendCase cases[] = {
        // Rows 18 pixels apart from 8 below the plot's top, above the passband.
        {"output mode near the top", GraphMode::Output, {248, 266, 284}},
        // The last row at the window's "Thermal Limit" row, top 442.
        {"power mode low down", GraphMode::Power, {406, 424, 442}},
    };
    for (const LegendCase& c : cases) {
        SCOPED_TRACE(c.name);
        CheckLegend(c.mode, c.tops);
    }
}

TEST(OverlayChart, UncalculatedDesignKeepsItsLegendRowWithoutACurve) {
    OverlayDesign pending = Flat("pending", 0);
    pending.design.calculated = 0;
    const RecordingSurface surface = Drawn({Flat("done", 5), pending}, GraphMode::Output);
    EXPECT_EQ(LinesWithPen(surface, kBlue).size(), 1u);  // the legend line alone
    EXPECT_EQ(surface.Texts().back().text, "pending");
}

TEST(OverlayChart, EveryDesignUpToTheLimitHasItsOwnColour) {
    std::vector<OverlayDesign> designs;
    for (std::size_t i = 0; i < kMaxOverlayDesigns + 2; ++i) designs.push_back(Flat("d" + std::to_string(i), 0));
    RecordingSurface surface(kMainClient);
    const Pen before{3, {1, 2, 3}};
    surface.SelectPen(&before);
    DrawOverlayChart(surface, designs, GraphMode::Output);
    EXPECT_EQ(surface.SelectedPen(), before);

    std::set<std::tuple<int, int, int>> colours;
    for (const LineOp& line : surface.Lines()) {
        if (line.pen.width == 2) colours.insert({line.pen.color.r, line.pen.color.g, line.pen.color.b});
    }
    EXPECT_EQ(colours.size(), kMaxOverlayDesigns);
    // The designs beyond the limit are left out, legend rows included.
    EXPECT_EQ(surface.Texts().back().text, "d7");
}

TEST(OverlayChart, NoDesignsGiveTheEmptyChart) {
    RecordingSurface window(kMainClient);
    DrawResponseChart(window, ChartDesign(1, 0, 0));
    EXPECT_EQ(Drawn({}, GraphMode::Output).Operations(), window.Operations());
}

}  // namespace
}  // namespace resonara
