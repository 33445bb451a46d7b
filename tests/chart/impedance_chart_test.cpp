/*
 * Checks the impedance chart against the response window's chart. It reuses that chart's plot
 * lines and frequency labels, replaces the title and level axis with an ohm axis whose step is
 * fitted to the curve's peak, and draws the magnitude in the window's red curve pen. The overlay
 * variant puts several designs on one shared axis, each in a palette colour with a legend row, and
 * leaves out designs past the last colour. A RecordingSurface is used to compare drawing
 * operations and a RasterSurface to compare pixels.
 */
#include "chart/impedance_chart.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart/chart_region.h"
#include "chart/ohm_axis.h"
#include "chart/raster_surface.h"
#include "chart/recording_surface.h"
#include "chart/response_chart.h"
#include "chart/svg_font_metrics.h"
#include "chart/text_cell.h"
#include "tests/chart/chart_fixtures.h"

namespace resonara {
namespace {

using namespace test;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The pens the overlay uses for its first three designs, two pixels wide, in the order the curves
// are passed.
constexpr Pen kVermillion{2, {213, 94, 0}};
constexpr Pen kBlue{2, {0, 114, 178}};
constexpr Pen kBlack{2, {0, 0, 0}};

// A curve with every sample at `ohm`; passing NaN gives a curve with no drawable point.
ResponseCurve Flat(double ohm) {
    ResponseCurve curve;
    curve.fill(ohm);
    return curve;
}

// A step maps an impedance to row 490 − ohm / step · 25, so ten steps fill the plot, and the
// peak's truncated row must stay below the top edge at 240. For example, 24 ohm on steps of 2
// would need row 190, while on steps of 2.5 it lands on 250.
TEST(OhmAxis, FitsTheSmallestRoundStepThatKeepsThePeakInsideThePlot) {
    struct Case {
        const char* name;
        double peak_ohm;
        double step_ohm;
    };
    const Case cases[] = {
        // 9 ohm on steps of 1: row 490 - 9 * 25 = 265.
        {"a peak below ten steps", 9, 1},
        // 9.95 lands on row 241.25, inside; 9.99 on 240.25, which truncates onto the top edge.
        {"just inside the top edge", 9.95, 1},
        {"on the top edge takes the next step", 9.99, 2},
        {"ten steps exactly", 10, 2},
        {"2.5 between 2 and 5", 24, 2.5},
        // The start-up design's impedance peaks, lossy and lossless.
        {"35.8 ohm", 35.84314, 5},
        {"176 ohm", 176.08148, 20},
        {"below an ohm", 0.3, 0.05},
        {"zero gives steps of an ohm", 0, 1},
        {"NaN gives steps of an ohm", kNaN, 1},
        {"infinity gives steps of an ohm", kInfinity, 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FitOhmAxis(c.peak_ohm).step_ohm, c.step_ohm) << c.name;
}

TEST(OhmAxis, PutsEachStepOnAGridLineAndLabelsItAsWritten) {
    const OhmAxis axis{2.5};
    // Each whole step lands exactly on a grid row, 25 px apart, with 0 ohm on the bottom edge at
    // 490. NaN has no row.
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(axis.ToY(2.5 * k), 490 - 25 * k) << k;
    EXPECT_EQ(axis.ToY(kNaN), std::nullopt);

    const std::array<std::string, 11> quarters{"0", "2.5", "5", "7.5", "10", "12.5", "15", "17.5", "20", "22.5", "25"};
    EXPECT_EQ(axis.LabelTexts(), quarters);
    // 3 * 0.2 is 0.6000000000000001 in binary; the label is still "0.6".
    EXPECT_EQ(OhmAxis{0.2}.LabelTexts()[3], "0.6");
}

TEST(OhmAxis, LabelsStayInsideThePicturesRegion) {
    // Impedances from a quarter ohm to 2.5 kilohm.
    const Rect region = ChartRegion();
    // Each flat curve peaks at nine steps of `step`, row 265, and the labels run to ten steps. The
    // widest labels, up to "2500", must still fall within the chart region.
    for (const double step : {0.025, 0.25, 2.5, 5.0, 25.0, 250.0}) {
        RecordingSurface surface(kMainClient);
        DrawImpedanceChart(surface, Flat(step * 9));
        for (const TextOp& text : surface.Texts()) {
            const Rect cell = TextCell(kSurfaceFontMetrics, text.reference, text.align, text.text);
            EXPECT_EQ(Enclosing(region, cell), region) << text.text << " on steps of " << step;
        }
    }
}

RecordingSurface Drawn(const ResponseCurve& magnitude_ohm) {
    RecordingSurface surface(kMainClient);
    DrawImpedanceChart(surface, magnitude_ohm);
    return surface;
}

// The window's lines must come first and unchanged, so the plot, frame and grid are shared; the
// chart's own title and ohm labels then take the place of the window's title, level labels and
// "dB".
TEST(ImpedanceChart, DrawsTheWindowsPlotAndFrequencyAxisWithAnOhmAxis) {
    RecordingSurface window(kMainClient);
    DrawResponseChart(window, ChartDesign(1, 0, 0));
    const RecordingSurface surface = Drawn(Flat(15));

    const std::vector<LineOp> plot = window.Lines();
    const std::vector<LineOp> lines = surface.Lines();
    ASSERT_GE(lines.size(), plot.size());
    EXPECT_TRUE(std::equal(plot.begin(), plot.end(), lines.begin()));

    // The window's frequency labels and axis title, then the chart's own texts:
    // 15 ohm fits steps of 2, up to 20 at the top.
    const std::vector<TextOp> windowTexts = window.Texts();
    // The window's first six texts are its five frequency labels and "Frequency(Hz)"; its title
    // comes next and is not kept.
    std::vector<TextOp> expected(windowTexts.begin(), windowTexts.begin() + 6);
    const unsigned right = TA_RIGHT | TA_TOP;
    expected.push_back({{405, 210}, TA_CENTER | TA_TOP, kLabelGrey, "Impedance: Ohms vs. Frequency"});
    // Each ohm label is right-aligned at x 60, 5 px above its grid row, from "0" at 485 up to "20"
    // at 235.
    for (int k = 0; k <= 10; ++k) expected.push_back({{60, 485 - 25 * k}, right, kLabelGrey, std::to_string(2 * k)});
    expected.push_back({{60, 218}, right, kLabelGrey, "ohm"});
    EXPECT_EQ(surface.Texts(), expected);
}

TEST(ImpedanceChart, DrawsTheCurveInTheWindowsRedAndLeavesOutWhatIsNoNumber) {
    // 15 ohm on steps of 2: row trunc(490 - 7.5 * 25) = 302.
    const RecordingSurface flat = Drawn(Flat(15));
    // Every red segment lies on row 302, and no other red line is drawn.
    EXPECT_EQ(CountOnRow(LinesWithPen(flat, kRedCurvePen), 302), kFullCurveSegments);
    EXPECT_EQ(LinesWithPen(flat, kRedCurvePen).size(), kFullCurveSegments);

    // Samples run 1 Hz apart from 10 Hz, so index 40 is the 50 Hz point. A gap inside the curve
    // costs two segments, and an all-NaN curve costs all of them.
    ResponseCurve gap = Flat(15);
    gap[40] = kNaN;  // 50 Hz: the segments on either side go
    EXPECT_EQ(LinesWithPen(Drawn(gap), kRedCurvePen).size(), kFullCurveSegments - 2);
    EXPECT_TRUE(LinesWithPen(Drawn(Flat(kNaN)), kRedCurvePen).empty());

    // The chart changes pens while it draws, but must leave the caller's pen selected when it
    // returns.
    RecordingSurface surface(kMainClient);
    const Pen before{3, {1, 2, 3}};
    surface.SelectPen(&before);
    DrawImpedanceChart(surface, Flat(15));
    EXPECT_EQ(surface.SelectedPen(), before);
}

// Only row 302 from column 70 up to 739 may differ from the window's picture; every other pixel,
// frame and grid included, must match exactly.
TEST(ImpedanceChart, PaintsTheWindowsPlotPixelForPixelBesideItsCurve) {
    const Color white{255, 255, 255};
    RasterSurface window(800, 600, white);
    DrawResponseChart(window, ChartDesign(1, 0, 0));
    RasterSurface impedance(800, 600, white);
    DrawImpedanceChart(impedance, Flat(15));

    const Color red{220, 0, 0};
    int curvePixels = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            // Counting stops before 739 because lines leave out their end point and the last
            // segment, from 739 to 739, draws nothing.
            if (y == 302 && x >= 70 && x < 740) {
                curvePixels += impedance.PixelAt(x, y) == red;
                continue;
            }
            ASSERT_EQ(impedance.PixelAt(x, y), window.PixelAt(x, y)) << x << ", " << y;
        }
    }
    // The flat curve covers its row from 10 Hz to the column before 999 Hz's.
    EXPECT_EQ(curvePixels, 739 - 70);
}

// The axis is fitted to the highest curve; the NaN design neither raises it nor draws a curve, yet
// keeps its legend row.
TEST(ImpedanceOverlay, DrawsEachDesignInItsColourOnOneAxisWithTheLegendNearTheTop) {
    const std::vector<ImpedanceOverlayCurve> curves{{"Small box", Flat(10)}, {"B", Flat(30)}, {"not run", Flat(kNaN)}};
    RecordingSurface surface(kMainClient);
    DrawImpedanceOverlay(surface, curves);

    // The highest design, 30 ohm, fits steps of 5: 30 lands on row 340, 10 on 440.
    EXPECT_EQ(CountOnRow(LinesWithPen(surface, kVermillion), 440), kFullCurveSegments);
    EXPECT_EQ(CountOnRow(LinesWithPen(surface, kBlue), 340), kFullCurveSegments);
    EXPECT_EQ(LinesWithPen(surface, kBlack).size(), 1u);  // its legend line alone

    // The response overlay's legend, rows 18 pixels apart from 8 below the plot's top.
    const std::vector<TextOp> texts = surface.Texts();
    ASSERT_GE(texts.size(), 4u);
    // The texts end with the ohm unit, then one legend name per design in the order given.
    EXPECT_EQ(texts[texts.size() - 4].text, "ohm");
    const int tops[] = {248, 266, 284};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[texts.size() - 3 + i],
                  (TextOp{{734, tops[i]}, TA_RIGHT | TA_TOP, kLegendBlue, curves[i].name}));
    }
    // Index 6 is the chart title and 7 to 17 are the eleven level labels, so index 17 is ten steps
    // of 5.
    EXPECT_EQ(texts[6 + 11].text, "50");  // the top level label
}

// The palette has eight colours, so designs d8 and d9 get neither a curve nor a legend row.
TEST(ImpedanceOverlay, LeavesOutDesignsBeyondTheLastColour) {
    std::vector<ImpedanceOverlayCurve> curves;
    for (int i = 0; i < 10; ++i) curves.push_back({"d" + std::to_string(i), Flat(10 + i)});
    RecordingSurface surface(kMainClient);
    DrawImpedanceOverlay(surface, curves);
    EXPECT_EQ(surface.Texts().back().text, "d7");
    // The axis fits the designs drawn: 17 ohm on steps of 2, up to 20.
    EXPECT_EQ(surface.Texts()[6 + 11].text, "20");
}

}  // namespace
}  // namespace resonara
