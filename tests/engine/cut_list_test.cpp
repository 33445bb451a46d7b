#include "engine/cut_list.h"

#include <gtest/gtest.h>

#include <string>

namespace resonara {
namespace {

struct BoardSize {
    const char* name;
    double a, b;
};

// Inside 40 across, 60 up, chambers 20 and 25 deep, walls 2: outside
// 40+4 = 44 by 60+4 = 64 by 20+25+3*2 = 51. Front and back overlap
// everything (44 x 64); the sides run the full 64 up and the 20+2+25 = 47
// between front and back; top and bottom sit between the sides (40 x 47);
// the inner baffle fills the inside (40 x 60).
TEST(CutListTest, BoardsOfAHandWorkedBox) {
    const InnerBox inner{40, 60, 20, 25};
    const BoxPoint outer = OuterSize(inner, 2);
    EXPECT_EQ(outer, (BoxPoint{44, 64, 51}));
    const BoardSize expected[] = {
        {"front", 44, 64}, {"back", 44, 64},   {"left", 64, 47},         {"right", 64, 47},
        {"top", 40, 47},   {"bottom", 40, 47}, {"inner baffle", 40, 60},
    };
    const CutList boards = CutBoards(inner, 2);
    for (std::size_t i = 0; i < kBoardCount; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(boards[i].name, expected[i].name);
        EXPECT_DOUBLE_EQ(boards[i].a, expected[i].a);
        EXPECT_DOUBLE_EQ(boards[i].b, expected[i].b);
        EXPECT_EQ(boards[i].count, 1);
        EXPECT_DOUBLE_EQ(boards[i].thickness, 2);
    }
}

// A point of the box measured on its boards: the top starts at the left
// side's inner face and the front's inner face; the right side at the
// bottom's outer face; the front at the left and bottom outer faces; the
// inner baffle stands 20 deep, behind the front chamber.
TEST(CutListTest, PlacesOnABoardCountFromItsOwnEdges) {
    const CutList boards = CutBoards({40, 60, 20, 25}, 2);
    const BoxPoint point{10, 30, 5};
    EXPECT_EQ(BoardOf(boards, BoardName::Top).On(point), (std::array<double, 2>{10, 5}));
    EXPECT_EQ(BoardOf(boards, BoardName::Right).On(point), (std::array<double, 2>{32, 5}));
    EXPECT_EQ(BoardOf(boards, BoardName::Front).On(point), (std::array<double, 2>{12, 32}));
    EXPECT_EQ(BoardOf(boards, BoardName::InnerBaffle).origin, (BoxPoint{0, 0, 20}));
    EXPECT_EQ(BoardOf(boards, BoardName::Back).origin, (BoxPoint{-2, -2, 47}));
    EXPECT_EQ(BoardOf(boards, BoardName::Top).origin, (BoxPoint{0, 60, 0}));
}

struct ClosedBox {
    const char* name;
    InnerBox inner;
    double wall;
};

// The boards and the air inside fill the outer box exactly, and no two
// boards overlap: their volumes and the two chambers' add up to the outside.
TEST(CutListTest, BoardsAndChambersFillTheOutsideExactly) {
    const ClosedBox boxes[] = {
        {"the start-up design's box", {47.4751, 76.9097, 14.1409, 15.1647}, 1.8},
        {"a cube with thick walls", {30, 30, 15, 15}, 5},
        {"inches with thin walls", {18.69, 30.28, 5.567, 5.97}, 0.75},
        {"a flat box in a wide space", {96.4, 96.4, 4.02, 4.3}, 1.8},
        {"no rear chamber", {40, 60, 30, 0}, 2},
        {"walls of no thickness", {40, 60, 20, 25}, 0},
    };
    for (const ClosedBox& box : boxes) {
        SCOPED_TRACE(box.name);
        double boards = 0;
        for (const Board& board : CutBoards(box.inner, box.wall)) boards += board.count * board.a * board.b * box.wall;
        const double air = box.inner.length * box.inner.width * (box.inner.frontDepth + box.inner.rearDepth);
        const BoxPoint outer = OuterSize(box.inner, box.wall);
        const double outside = outer[0] * outer[1] * outer[2];
        EXPECT_NEAR(boards + air, outside, 1e-12 * outside);
    }
}

}  // namespace
}  // namespace resonara
