/*
 * Checks that ParseOptions reads --space as width, height and depth in that order, fills in a wall
 * thickness from the unit system when --wall is absent, refuses malformed spaces and walls, and
 * accepts --space and --wall only alongside --build or --search.
 */
#include <gtest/gtest.h>

#include "cli/options.h"

namespace resonara {
namespace {

TEST(SpaceOptionsTest, SpaceIsWidthByHeightByDepth) {
    // "1e2" shows that exponent notation is read (as 100), and "--wall=2" that the equals form is
    // accepted.
    const ParsedOptions parsed = ParseOptions({"--space", "40x50.5x1e2", "--wall=2", "--build"});
    ASSERT_EQ(parsed.error, "");
    ASSERT_TRUE(parsed.options.space);
    EXPECT_EQ(parsed.options.space->width, 40);
    EXPECT_EQ(parsed.options.space->height, 50.5);
    EXPECT_EQ(parsed.options.space->depth, 100);
    EXPECT_EQ(parsed.options.Wall(), 2);
}

TEST(SpaceOptionsTest, WallDefaultsFollowTheUnits) {
    // With no --wall, Wall() still returns a thickness, chosen by --units: 1.8 by default and 0.75
    // for english.
    EXPECT_EQ(ParseOptions({}).options.Wall(), 1.8);
    EXPECT_EQ(ParseOptions({"--units", "english"}).options.Wall(), 0.75);
}

TEST(SpaceOptionsTest, MalformedSpacesAndWallsAreRefused) {
    // Refused: too few or too many parts, an empty part, zero, a negative, an infinite or
    // non-numeric value, and the empty string.
    for (const char* space : {"40x50", "40x50x60x70", "40xx60", "0x50x60", "-1x50x60", "40x50xinf", "ax50x60", ""}) {
        SCOPED_TRACE(space);
        EXPECT_NE(ParseOptions({"--space", space}).error, "");
    }
    for (const char* wall : {"-0.1", "nan", "inf", "x"}) {
        SCOPED_TRACE(wall);
        EXPECT_NE(ParseOptions({"--wall", wall}).error, "");
    }
    // Zero is the smallest accepted wall, while -0.1 is refused, so the bound includes zero.
    EXPECT_EQ(ParseOptions({"--wall", "0", "--build"}).error, "");
    EXPECT_EQ(ParseOptions({"--search", "--space", "1x1x1", "--wall", "0"}).error, "");
}

TEST(SpaceOptionsTest, SpaceAndWallNeedABuildPlanOrASearch) {
    // The error names both options that would make --space meaningful.
    EXPECT_EQ(ParseOptions({"--space", "40x50x60"}).error, "--space needs --build or --search");
    EXPECT_EQ(ParseOptions({"--wall", "2"}).error, "--wall needs --build or --search");
}

}  // namespace
}  // namespace resonara
