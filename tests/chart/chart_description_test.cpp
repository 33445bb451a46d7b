// The charts in words: what a screen reader reads of the main window's chart
// and the Box Calculator's drawing.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_description.h"
#include "tests/engine/design_fixture.h"

namespace resonara::testing {
namespace {

BoxDesign InPowerMode(BoxDesign design) {
    design.outputResponse = 0;
    design.powerResponse = 1;
    return design;
}

// The start-up design's figures as the engine's worked examples give them:
// Fl 30.857 Hz, Fh 81.4254 Hz, curve A peaking within 0.001 dB of 0 dB at 54 Hz,
// -27.30 dB at 10 Hz and -51.94 dB at 999 Hz; the thermal limit
// SPLth = 10 log10(9.64e-10 Fs^3 Vas / Qes) + 112 + 10 log10(Pmax) = 117.46 dB;
// the excursion limits it at 10-43 Hz and 64-90 Hz.
TEST(ChartDescriptionTest, SaysWhatEachModeShowsOfTheStartupDesign) {
    const BoxDesign design = AfterRun(StartupDesign());
    EXPECT_EQ(DescribeChart(design),
              "Output response in dB from 10 Hz to 1000 Hz: the passband lies at the gain of 0 dB from Fl 30.857 Hz "
              "to Fh 81.4254 Hz, 3 dB down at both edges; the response peaks at 0.0 dB at 54 Hz and falls to -27.3 dB "
              "at 10 Hz and -51.9 dB at 999 Hz.");
    EXPECT_EQ(DescribeChart(InPowerMode(design)),
              "Power response, the highest level the box plays, in dB from 10 Hz to 1000 Hz: the thermal limit at "
              "Pmax 500 W reaches 117.5 dB in the passband; the cone's excursion, not the heat, limits the output at "
              "10 to 43 Hz and 64 to 90 Hz.");
}

// With 3 dB of gain the alignment's worked example gives Fl 39.4333 Hz and Fh
// 90.0017 Hz, and the thermal limit rises by the same 3 dB to 120.46 dB. A
// cone whose Xmax is a metre never reaches it: the heat limits everywhere.
TEST(ChartDescriptionTest, FollowsTheGainAndSaysWhenTheHeatLimitsEverywhere) {
    BoxDesign gain = StartupDesign();
    gain.Gain = 3;
    const std::string output = DescribeChart(AfterRun(gain));
    EXPECT_NE(output.find("at the gain of 3 dB from Fl 39.4333 Hz to Fh 90.0017 Hz"), std::string::npos) << output;
    const std::string power = DescribeChart(InPowerMode(AfterRun(gain)));
    EXPECT_NE(power.find("reaches 120.5 dB in the passband"), std::string::npos) << power;

    BoxDesign stiff = StartupDesign();
    stiff.Xmax = 1000;  // a cone that never reaches its excursion limit
    EXPECT_NE(DescribeChart(InPowerMode(AfterRun(stiff))).find("excursion limit lies above it at every frequency"),
              std::string::npos);
}

TEST(ChartDescriptionTest, BeforeTheFirstCalculationOnlyTheAxes) {
    const BoxDesign design = StartupDesign();
    EXPECT_EQ(DescribeChart(design),
              "Output response in dB from 10 Hz to 1000 Hz: no curve before the first Calculate.");
    EXPECT_EQ(DescribeChart(InPowerMode(design)),
              "Power response in dB from 10 Hz to 1000 Hz: no curve before the first Calculate.");
}

// The Box Calculator's worked example: Vf 10, Vr 20, Dp 10, Lp 10, one port
// give Length 31.3411 cm, Width 50.7727 cm, depths 6.77784 and 12.5686 cm.
TEST(ChartDescriptionTest, BoxDrawingNamesItsFourDimensionsInTheirUnits) {
    BoxCalculation box;
    box.length = 31.3411F;
    box.width = 50.7727F;
    box.frontDepth = 6.77784F;
    box.rearDepth = 12.5686F;
    EXPECT_EQ(DescribeBoxDiagram(box),
              "Drawing of the box seen from the front at an angle: the front face is Length L 31.3411 cm by Width W "
              "50.7727 cm; the baffle with the driver on it divides the depth into the front chamber's Df 6.77784 cm "
              "and the rear chamber's Dr 12.5686 cm. The ports are not drawn.");
    box.english = true;
    EXPECT_NE(DescribeBoxDiagram(box).find("Length L 31.3411 in by Width W 50.7727 in"), std::string::npos);
}

}  // namespace
}  // namespace resonara::testing
