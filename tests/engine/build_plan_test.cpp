#include "engine/build_plan.h"

#include <gtest/gtest.h>

namespace resonara {
namespace {

// A Box Calculator's figures typed in: inside 40 across, 60 up, chambers 20
// and 25 deep; one port of 10 by 30; 35 liters in front and 30 behind.
BoxCalculation HandBox() {
    BoxCalculation box;
    box.length = 40;
    box.width = 60;
    box.frontDepth = 20;
    box.rearDepth = 25;
    box.Dp = 10;
    box.Lp = 30;
    box.Ports = 1;
    box.totalVf = 35;
    box.totalVr = 30;
    return box;
}

BoxDesign Cone(double diameter) {
    BoxDesign design;
    design.Diameter = diameter;
    return design;
}

// Worked by hand, walls 2: outside 44 x 64 x 51. The port runs down from the
// top (60 is the front chamber's longest side): 30 + 10 <= 60, 10 <= 20 and
// 10 <= 40, so it fits. Centred at 20 its tube would pass in front of the
// driver's 20 cm hole at (20, 30), so it stands at the right end, 35 from the
// top's left edge, 10 from its front edge.
TEST(BuildPlanTest, HandWorkedBoxWithItsHoles) {
    const BuildPlan plan = PlanBuild(Cone(20), HandBox(), {2, std::nullopt, std::nullopt});
    EXPECT_EQ(plan.outer, (BoxPoint{44, 64, 51}));
    EXPECT_DOUBLE_EQ(BoardOf(plan.boards, BoardName::Left).b, 47);
    EXPECT_DOUBLE_EQ(plan.driverHole.diameter, 20);
    EXPECT_TRUE(plan.driverHole.fromCone);
    EXPECT_EQ(plan.driverHole.centre, (std::array<double, 2>{20, 30}));
    EXPECT_EQ(plan.placement.board, BoardName::Top);
    ASSERT_EQ(plan.placement.holes.size(), 1u);
    EXPECT_EQ(plan.placement.holes[0], (std::array<double, 2>{35, 10}));
    EXPECT_TRUE(plan.fit.Fits());
    EXPECT_FALSE(plan.advice.has_value());
    EXPECT_FALSE(plan.fitsSpace.has_value());
}

// The data sheet's cut-out replaces the cone's diameter. A hole of 3 reaches
// up to 31.5, short of the tube's inner end at 60 - (30 - 2) = 32, so the port
// stands centred.
TEST(BuildPlanTest, CutOutFromTheDataSheet) {
    const BuildPlan plan = PlanBuild(Cone(20), HandBox(), {2, std::nullopt, 3});
    EXPECT_DOUBLE_EQ(plan.driverHole.diameter, 3);
    EXPECT_FALSE(plan.driverHole.fromCone);
    EXPECT_EQ(plan.placement.holes[0], (std::array<double, 2>{20, 10}));
}

// In a space 50 x 60 x 70 with walls 2 the inside is 46 x 56; 35 liters take
// 35000 / 2576 = 13.587 in front, 30 liters 11.646 behind, 31.23 outside with
// three walls; the port fits (30 + 10 <= 56, 10 <= 13.59, 10 <= 46). The box
// fits the space's 70 of depth but not 31.
TEST(BuildPlanTest, BoxInASpace) {
    const BuildPlan plan = PlanBuild(Cone(20), HandBox(), {2, Space{50, 60, 70}, std::nullopt});
    EXPECT_DOUBLE_EQ(plan.inner.length, 46);
    EXPECT_DOUBLE_EQ(plan.inner.width, 56);
    EXPECT_NEAR(plan.inner.frontDepth, 35000.0 / 2576, 1e-9);
    EXPECT_NEAR(plan.outer[2], 65000.0 / 2576 + 6, 1e-9);
    EXPECT_EQ(plan.outer[0], 50);
    EXPECT_EQ(plan.outer[1], 60);
    EXPECT_TRUE(plan.fit.Fits());
    ASSERT_TRUE(plan.fitsSpace.has_value());
    EXPECT_TRUE(*plan.fitsSpace);
    EXPECT_FALSE(*PlanBuild(Cone(20), HandBox(), {2, Space{50, 60, 31}, std::nullopt}).fitsSpace);
}

// Walls of 2 in a space 3 wide leave no inside: the ports cannot fit, and
// there is no box to advise on.
TEST(BuildPlanTest, NoAdviceForABoxThatCannotBeBuilt) {
    const BuildPlan plan = PlanBuild(Cone(20), HandBox(), {2, Space{3, 60, 70}, std::nullopt});
    EXPECT_FALSE(CanBeBuilt(plan.inner));
    EXPECT_FALSE(plan.fit.Fits());
    EXPECT_FALSE(plan.advice.has_value());
    EXPECT_FALSE(*plan.fitsSpace);
}

}  // namespace
}  // namespace resonara
