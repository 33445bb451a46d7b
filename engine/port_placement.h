#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/cut_list.h"
#include "engine/inner_box.h"

namespace resonara {

// More tubes than this are not placed one by one: no such row fits a box.
inline constexpr std::size_t kMaxPlacedPorts = 16;

// Where round port tubes go: each runs along the front chamber's longest
// inner side, from the outer face of the wall across that side, flush with
// it; they stand in a row along the chamber's middle side, one port diameter
// apart, centred on the chamber's shortest side. The row is centred on the
// wall too, unless a tube would then stand in front of the driver's hole (a
// hole centred on the inner baffle). Then it moves to the first of these that
// clears the hole: against the end of the wall (at the front when the row runs
// along the depth, away from the baffle, otherwise at the right or the top);
// split in two against both ends, the larger half at that end; each a board's
// thickness from the walls, then right against them. Where none clears the
// hole, the row stays centred.
// The wall is the right side for a port along the length, the top for one
// along the width and the front for one along the depth; on a tie the depth
// goes before the width and the width before the length.
struct PortPlacement {
    BoxAxis along = BoxAxis::Depth;  // the longest side, which the tubes run along
    BoxAxis row = BoxAxis::Width;    // the middle side, which the row runs along
    BoardName board = BoardName::Front;
    std::vector<BoxPoint> centres;             // each hole's centre on the wall's outer face
    std::vector<std::array<double, 2>> holes;  // the same on the board, along its a and b
};

// The front chamber's three directions, longest side first, ties settled as above.
std::array<BoxAxis, kBoxAxes> SidesLongestFirst(const BoxPoint& chamber);

// The wall a tube along `axis` passes through.
BoardName PortBoard(BoxAxis axis);

// The ports as the design gives them: their number (a fractional count needs
// its next whole number of tubes), each one's inner diameter and length.
struct PortTubes {
    double ports = 0;
    double Dp = 0;
    double Lp = 0;
};

// The tubes of `tubes` in the front chamber of `inner`, beside a driver's
// hole of `driverHole` across. No tube is placed for a count below one or
// above kMaxPlacedPorts, or one that is not a number.
PortPlacement PlacePorts(const InnerBox& inner, const CutList& boards, double wall, const PortTubes& tubes,
                         double driverHole);

}  // namespace resonara
