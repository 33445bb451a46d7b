/*
 * Checks the box calculator's two entry points. ComputeBoxOnOpening adds the port tubes' volume to
 * the front chamber, totals both chambers and sizes a box whose width is 1.62 times its length and
 * whose depth is its length over 1.62, then splits that depth by chamber volume.
 * RecomputeBoxDepths keeps a typed length and width and only redoes the depths. Figures are
 * compared as Shown strings; the empty, negative and zero-width cases pin down where NaN and
 * infinity appear.
 */
#include "engine/box_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

using testing::Shown;

BoxCalculation Design(double Dp, double Lp, double Ports, float Vf, float Vr, bool english) {
    BoxCalculation box;
    box.Dp = Dp;
    box.Lp = Lp;
    box.Ports = Ports;
    box.Vf = Vf;
    box.Vr = Vr;
    box.english = english;
    return box;
}

struct Shows {
    const char *portVolume, *totalVf, *totalVr, *totalVolume, *length, *width, *frontDepth, *rearDepth;
};

void ExpectShows(const BoxCalculation& box, const Shows& expected) {
    EXPECT_EQ(Shown(box.portVolume), expected.portVolume);
    EXPECT_EQ(Shown(box.totalVf), expected.totalVf);
    EXPECT_EQ(Shown(box.totalVr), expected.totalVr);
    EXPECT_EQ(Shown(box.totalVolume), expected.totalVolume);
    EXPECT_EQ(Shown(box.length), expected.length);
    EXPECT_EQ(Shown(box.width), expected.width);
    EXPECT_EQ(Shown(box.frontDepth), expected.frontDepth);
    EXPECT_EQ(Shown(box.rearDepth), expected.rearDepth);
}

TEST(BoxCalculatorTest, MetricOpeningAddsPortVolumeAndGivesGoldenBox) {
    BoxCalculation box = Design(10, 10, 1, 10, 20, false);
    ComputeBoxOnOpening(box);
    // Port volume π·5²·10 = 785.4 cm³ = 0.785398 l; the total 30785.4 cm³ gives length ∛30785.4 =
    // 31.3411, width 1.62 times that, and front depth 10785.4 / (31.3411 · 50.7727) ≈ 6.778.
    ExpectShows(box, {"0.785398", "10.7854", "20", "30.7854", "31.3411", "50.7727", "6.77784", "12.5686"});
}

TEST(BoxCalculatorTest, CalculateKeepsTypedLengthAndWidth) {
    BoxCalculation box = Design(10, 10, 1, 10, 20, false);
    ComputeBoxOnOpening(box);
    box.length = 40;
    box.width = 30;
    RecomputeBoxDepths(box);
    // The depths now divide each chamber by the typed face: 10785.4 / (40 · 30) = 8.98783 and
    // 20000 / 1200 = 16.6667.
    ExpectShows(box, {"0.785398", "10.7854", "20", "30.7854", "40", "30", "8.98783", "16.6667"});
}

TEST(BoxCalculatorTest, EnglishOpeningWorksInCubicInches) {
    BoxCalculation box = Design(4, 4, 1, 600, 1200, true);
    ComputeBoxOnOpening(box);
    EXPECT_EQ(Shown(box.portVolume), "50.2654");
    // No factor of 1000 in English units: 600 + π·2²·4 + 1200 = 1850.27 in³, whose cube root is
    // the length.
    EXPECT_EQ(Shown(box.totalVolume), "1850.27");
    EXPECT_EQ(Shown(box.length), "12.2766");
    EXPECT_EQ(Shown(box.width), "19.8881");
    EXPECT_EQ(Shown(box.frontDepth), "2.6633");
    EXPECT_EQ(Shown(box.rearDepth), "4.91485");
}

TEST(BoxCalculatorTest, AdditionalVolumesEnterEveryTotal) {
    // Port volume 0.785398 l; 5 l more in front and 2 l more behind.
    BoxCalculation box = Design(10, 10, 1, 10, 20, false);
    box.addlVf = 5;
    box.addlVr = 2;
    ComputeBoxOnOpening(box);
    EXPECT_EQ(Shown(box.totalVf), "15.7854");
    EXPECT_EQ(Shown(box.totalVr), "22");
    EXPECT_EQ(Shown(box.totalVolume), "37.7854");
    // The two depths add up to the box depth Length / 1.62.
    EXPECT_NEAR(box.frontDepth + box.rearDepth, box.length / 1.62, 1e-4);
}

TEST(BoxCalculatorTest, EmptyDesignGivesZeroBoxAndNotANumberDepths) {
    BoxCalculation box = Design(16, 0, 1, 0, 0, false);
    ComputeBoxOnOpening(box);
    // Lp 0 gives no port volume; zero total volume gives zero edges, and each depth is then 0/0.
    EXPECT_EQ(box.portVolume, 0);
    EXPECT_EQ(box.totalVolume, 0);
    EXPECT_EQ(box.length, 0);
    EXPECT_EQ(box.width, 0);
    EXPECT_TRUE(std::isnan(box.frontDepth));
    EXPECT_TRUE(std::isnan(box.rearDepth));
}

TEST(BoxCalculatorTest, NegativeTotalVolumeHasNoRealEdge) {
    BoxCalculation box = Design(10, 10, 1, -50, 20, false);
    ComputeBoxOnOpening(box);
    // The total is 10.7854 − 50 + 20 ≈ −19.2 l, and the edge comes out NaN rather than a negative
    // cube root.
    EXPECT_TRUE(std::isnan(box.length));
    EXPECT_TRUE(std::isnan(box.width));
}

TEST(BoxCalculatorTest, ZeroWidthTypedMakesDepthsInfinite) {
    BoxCalculation box = Design(10, 10, 1, 10, 20, false);
    ComputeBoxOnOpening(box);
    box.width = 0;
    RecomputeBoxDepths(box);
    // A positive chamber volume over a zero face divides to infinity.
    EXPECT_TRUE(std::isinf(box.frontDepth));
    EXPECT_TRUE(std::isinf(box.rearDepth));
}

}  // namespace
}  // namespace resonara
