#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/box_calculator.h"
#include "engine/box_in_space.h"

namespace resonara {

// The three directions of the box: across the front, up it, and from the
// front to the back. Points in the box are given in this order, from the
// front chamber's inner corner at the left, the bottom and the front.
enum class BoxAxis : std::size_t { Length, Width, Depth };
inline constexpr std::size_t kBoxAxes = 3;
using BoxPoint = std::array<double, kBoxAxes>;

constexpr std::size_t AxisIndex(BoxAxis axis) { return static_cast<std::size_t>(axis); }
constexpr double Along(const BoxPoint& point, BoxAxis axis) { return point[AxisIndex(axis)]; }

// The inside of the box to build, in the unit system's lengths (cm | in).
// The front face is `length` across and `width` up, as the Box Calculator's
// drawing letters them L and W; the inner baffle stands parallel to the
// front and splits the depth into the front and rear chambers.
struct InnerBox {
    double length = 0;
    double width = 0;
    double frontDepth = 0;
    double rearDepth = 0;

    // The front chamber's inner length, width and depth.
    BoxPoint FrontChamber() const { return {length, width, frontDepth}; }
};

// Whether a box of these sizes can be built: all finite, the face and the
// front chamber of some size, the rear chamber of none or more.
bool CanBeBuilt(const InnerBox& inner);

// The box the Box Calculator gives: its Length, Width and the two depths.
InnerBox InnerBoxOf(const BoxCalculation& box);

// The box built into a space: the space's inner width across the front,
// its inner height up it, and the depths the chambers need.
InnerBox InnerBoxOf(const BoxInSpace& shape);

// The box for the Box Calculator's figures: in `space` with walls of `wall`
// when a space is given, otherwise the Box Calculator's own.
InnerBox BoxToBuild(const BoxCalculation& box, const std::optional<Space>& space, double wall);

}  // namespace resonara
