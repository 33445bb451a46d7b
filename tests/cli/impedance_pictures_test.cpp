// --mode impedance: the voice-coil impedance drawn as SVG and PNG, alone and
// with --compare, and refused without Re.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "chart/impedance_chart.h"
#include "cli/designer_run.h"
#include "cli/options.h"
#include "tests/cli/designer_fixture.h"
#include "tests/cli/png_fixture.h"
#include "tests/cli/svg_texts.h"
#include "tests/cli/window_paint_fixture.h"

namespace resonara {
namespace {

using namespace test;

using ImpedancePng = WindowPaintTest;

// --re gives the impedance model its voice-coil resistance. Without it, impedance mode is refused,
// as a later test shows.
TEST(ImpedanceSvg, DrawsTheImpedanceChartWithAnOhmAxis) {
    const std::string path = TestFile("impedance.svg");
    const Outcome outcome = Design({"--re", "5.5", "--mode", "impedance", "--svg", path});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const std::vector<std::string> texts = XmlTexts(ReadAll(path));
    // The file is removed before the assertions, so a failing check does not leave it in the
    // temporary directory.
    std::remove(path.c_str());
    ASSERT_FALSE(texts.empty());
    // rfind at position 0 tests only for a prefix: the first text of the drawing must not start
    // with "error".
    EXPECT_EQ(texts.front().rfind("error", 0), std::string::npos) << texts.front();
    // The peaks of some 176 ohm fit an axis up to 200 ohm.
    for (const char* text : {"Impedance: Ohms vs. Frequency", "ohm", "200", "Frequency(Hz)"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
}

// Each design file names itself, and each name must appear exactly once in the drawing's texts, as
// its legend row.
TEST(ImpedanceSvg, ComparedDesignsEachGetALegendRow) {
    const std::string lossless = WriteTestFile("lossless.json", R"({"name": "lossless", "Re": 5.5})");
    const std::string lossy =
        WriteTestFile("lossy.json", R"({"name": "lossy", "Re": 5.5, "Ql": 7, "Qp": 20, "Le": 1.5})");
    const std::string path = TestFile("impedance_compare.svg");
    const Outcome outcome = Design({"--compare", lossless, "--compare", lossy, "--mode", "impedance", "--svg", path});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const std::vector<std::string> texts = XmlTexts(ReadAll(path));
    std::remove(path.c_str());
    for (const char* name : {"lossless", "lossy"}) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 1) << name;
    }
}

// Without Re the run fails with the message naming --re, and no SVG file is created.
TEST(ImpedanceSvg, NeedsReForEveryDesign) {
    const std::string path = TestFile("no_re.svg");
    const Outcome outcome = Design({"--mode", "impedance", "--svg", path});
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_NE(outcome.err.find("--mode impedance needs --re"), std::string::npos) << outcome.err;
    EXPECT_FALSE(std::ifstream(path).good());
}

// The PNG of the window region must equal, pixel for pixel, the chart painted directly from
// RunDesign's impedance magnitude for the same Re of 5.5.
TEST_F(ImpedancePng, EqualsTheImpedanceChartPaintedPixelForPixel) {
    const QImage png = PngOf({"--re", "5.5", "--mode", "impedance", "--region", "window"}, "impedance.png");
    DesignerOptions options;
    options.circuit.Re = 5.5;
    const DesignerRun run = RunDesign(options);
    ASSERT_TRUE(run.impedance.has_value());
    EXPECT_TRUE(png ==
                ClientArea([&](Surface& surface) { DrawImpedanceChart(surface, run.impedance->magnitude_ohm); }));
    // The window's plot background shows between the peaks, where |Zvc| is low.
    EXPECT_EQ(png.pixelColor(100, 300), QColor(150, 150, 255));
}

}  // namespace
}  // namespace resonara
