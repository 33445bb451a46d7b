#include "engine/port_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace resonara {
namespace {

using Holes = std::vector<std::array<double, 2>>;

struct PlacementCase {
    const char* name;
    InnerBox inner;
    PortTubes tubes;
    double driverHole;
    BoxAxis along;
    BoardName board;
    Holes holes;
};

// Walls 2 throughout. Worked by hand: the tubes run along the front chamber's
// longest side through the wall across it, one Dp apart in a row along the
// middle side, centred on the shortest; a hole's centre is measured on its
// board from the board's own edges.
const PlacementCase kCases[] = {
    // 80 x 40 x 20: along the length, out through the right side; the row runs
    // up the width, centred at 40/2 (22 from the right side's bottom edge, 2 below
    // the inside) and 20/2 from the front.
    {"one port out through the right side",
     {80, 40, 20, 30},
     {1, 8, 30},
     0,
     BoxAxis::Length,
     BoardName::Right,
     {{22, 10}}},
    // 30 x 40 x 50: along the depth, out through the front; the row runs up the
    // width, centred on the length: the front board's edges lie 2 outside.
    {"one port out through the front", {30, 40, 50, 30}, {1, 8, 30}, 0, BoxAxis::Depth, BoardName::Front, {{17, 22}}},
    {"equal sides: the depth goes first",
     {50, 50, 50, 10},
     {1, 8, 30},
     0,
     BoxAxis::Depth,
     BoardName::Front,
     {{27, 27}}},
    // 40 x 60 x 20: along the width, out through the top; three tubes of 5 take
    // 25 of the 40, so the row starts at 7.5: centres 10, 20 and 30, 10 from the front.
    {"three ports in a centred row",
     {40, 60, 20, 30},
     {3, 5, 20},
     0,
     BoxAxis::Width,
     BoardName::Top,
     {{10, 10}, {20, 10}, {30, 10}}},
    {"2.5 ports are three tubes",
     {40, 60, 20, 30},
     {2.5, 5, 20},
     0,
     BoxAxis::Width,
     BoardName::Top,
     {{10, 10}, {20, 10}, {30, 10}}},
    // A driver's hole of 20 centred at (20, 30) and a tube reaching 30 - 2 = 28 down
    // from the top (to 32): centred at 20 the tube of 10 stands in front of it, and
    // 2 off the right side (28 to 38) too; right against it (35, its left side at
    // 30) it is 10 across and 2 up from the hole's centre, outside its radius of 10.
    {"one port moved clear of the driver",
     {40, 60, 20, 30},
     {1, 10, 30},
     20,
     BoxAxis::Width,
     BoardName::Top,
     {{35, 10}}},
    // 50 across, the hole at (25, 30): a board's thickness off the right side the
    // tube (38 to 48) keeps 13 from the hole's centre, more than its radius of 10.
    {"one port moved clear, off the side",
     {50, 60, 20, 30},
     {1, 10, 30},
     20,
     BoxAxis::Width,
     BoardName::Top,
     {{43, 10}}},
    // Two tubes: centred (10, 30) and at the right end (15, 35), a board's
    // thickness off the walls or not, one stands in front of the hole; split
    // 2 off both sides (7, 33) one tube's edge comes 8 from the hole's centre;
    // split right against the sides (5, 35) both clear it.
    {"two ports split either side of the driver",
     {40, 60, 20, 30},
     {2, 10, 30},
     20,
     BoxAxis::Width,
     BoardName::Top,
     {{5, 10}, {35, 10}}},
    // A hole of 36 leaves no room either side: the row stays centred.
    {"no way clear of a large driver", {40, 60, 20, 30}, {1, 10, 30}, 36, BoxAxis::Width, BoardName::Top, {{20, 10}}},
    {"no port", {40, 60, 20, 30}, {0, 10, 30}, 0, BoxAxis::Width, BoardName::Top, {}},
    {"more tubes than a row holds", {40, 60, 20, 30}, {17, 1, 30}, 0, BoxAxis::Width, BoardName::Top, {}},
};

TEST(PortPlacementTest, HolesOnTheWallAcrossTheLongestSide) {
    for (const PlacementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const PortPlacement placement = PlacePorts(c.inner, CutBoards(c.inner, 2), 2, c.tubes, c.driverHole);
        EXPECT_EQ(placement.along, c.along);
        EXPECT_EQ(placement.board, c.board);
        ASSERT_EQ(placement.holes.size(), c.holes.size());
        for (std::size_t i = 0; i < c.holes.size(); ++i) {
            EXPECT_DOUBLE_EQ(placement.holes[i][0], c.holes[i][0]) << "hole " << i + 1;
            EXPECT_DOUBLE_EQ(placement.holes[i][1], c.holes[i][1]) << "hole " << i + 1;
        }
    }
}

// The hole's centre lies on the wall's outer face: the top's at 60 + 2.
TEST(PortPlacementTest, CentresLieOnTheOuterFace) {
    const InnerBox inner{40, 60, 20, 30};
    const PortPlacement placement = PlacePorts(inner, CutBoards(inner, 2), 2, {1, 10, 30}, 0);
    ASSERT_EQ(placement.centres.size(), 1u);
    EXPECT_EQ(placement.centres[0], (BoxPoint{20, 62, 10}));
}

}  // namespace
}  // namespace resonara
