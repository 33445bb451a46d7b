#include "engine/box_in_space.h"

#include <gtest/gtest.h>

namespace resonara {
namespace {

// 40 x 50 x 60 cm outside, walls 2 cm: 36 x 46 cm inside, 1656 cm2 of face.
// A front chamber of 33.12 liters takes 20 cm of depth and a rear one of
// 16.56 liters 10 cm, so with three walls the box is 36 cm deep.
TEST(BoxInSpaceTest, MetricChambersTakeTheDepthTheyNeed) {
    BoxCalculation box;
    box.totalVf = 33.12F;
    box.totalVr = 16.56F;
    const Space space{40, 50, 60};
    const BoxInSpace shape = ShapeInSpace(space, 2, box);
    EXPECT_DOUBLE_EQ(shape.width, 36);
    EXPECT_DOUBLE_EQ(shape.height, 46);
    EXPECT_NEAR(shape.frontDepth, 20, 1e-5);
    EXPECT_NEAR(shape.rearDepth, 10, 1e-5);
    EXPECT_NEAR(shape.outerDepth, 36, 1e-5);
    EXPECT_TRUE(FitsSpace(shape, space));
    EXPECT_FALSE(FitsSpace(shape, {40, 50, 35.9}));
}

// English volumes are cubic inches, lengths inches: 10 x 12 in inside, 1200 in3 is 10 in deep.
TEST(BoxInSpaceTest, EnglishVolumesAreCubicInches) {
    BoxCalculation box;
    box.english = true;
    box.totalVf = 1200;
    box.totalVr = 600;
    const BoxInSpace shape = ShapeInSpace({11.5, 13.5, 20}, 0.75, box);
    EXPECT_DOUBLE_EQ(shape.frontDepth, 10);
    EXPECT_DOUBLE_EQ(shape.rearDepth, 5);
    EXPECT_DOUBLE_EQ(shape.outerDepth, 17.25);
}

TEST(BoxInSpaceTest, WallsThatLeaveNoInsideDoNotFit) {
    BoxCalculation box;
    box.totalVf = 1;
    box.totalVr = 1;
    const Space space{3, 50, 60};
    EXPECT_FALSE(FitsSpace(ShapeInSpace(space, 2, box), space));
}

}  // namespace
}  // namespace resonara
