#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/inner_box.h"

namespace resonara {

// The boards of a box with walls and an inner baffle all of one thickness T,
// joined one way: the front and the back overlap everything; the left and
// right sides run the full height between them; the top and the bottom sit
// between the sides (and between the front and the back); the inner baffle
// sits inside all four. So the outer size is (length + 2T) x (width + 2T) x
// (front depth + rear depth + 3T), and the boards and the air inside fill it
// exactly.
enum class BoardName : std::size_t { Front, Back, Left, Right, Top, Bottom, InnerBaffle };
inline constexpr std::size_t kBoardCount = 7;

// A board's two sizes run along two directions of the box; a place on it is
// measured along those from its edges at the left, the bottom or the front
// (a side's bottom and front edges, the top's left and front edges).
struct Board {
    std::string_view name;
    BoxAxis alongA = BoxAxis::Length;
    BoxAxis alongB = BoxAxis::Width;
    BoxAxis across = BoxAxis::Depth;  // its thickness
    double a = 0;
    double b = 0;
    double thickness = 0;
    int count = 1;
    // The board's corner where a, b and its thickness start, as a point of the box.
    BoxPoint origin{};

    // A point of the box on this board: its distances along a and b.
    std::array<double, 2> On(const BoxPoint& point) const;
    // How far the board reaches in each direction of the box from its origin.
    BoxPoint Extent() const;
};

using CutList = std::array<Board, kBoardCount>;

// By BoxAxis: the direction's name, and the edge of a board that a distance
// along it is measured from.
inline constexpr std::array<std::string_view, kBoxAxes> kAxisNames = {"length", "width", "depth"};
inline constexpr std::array<std::string_view, kBoxAxes> kStartEdges = {"left", "bottom", "front"};

constexpr std::string_view AxisName(BoxAxis axis) { return kAxisNames[AxisIndex(axis)]; }
constexpr std::string_view StartEdge(BoxAxis axis) { return kStartEdges[AxisIndex(axis)]; }

// The boards in the order of BoardName, lengths in the unit of `inner` and `wall`.
CutList CutBoards(const InnerBox& inner, double wall);

// The outer length, width and depth.
BoxPoint OuterSize(const InnerBox& inner, double wall);

constexpr const Board& BoardOf(const CutList& boards, BoardName name) { return boards[static_cast<std::size_t>(name)]; }

}  // namespace resonara
