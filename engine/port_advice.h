#pragma once

#include <optional>

#include "engine/box_calculator.h"
#include "engine/box_design.h"
#include "engine/box_in_space.h"
#include "engine/cut_list.h"
#include "engine/inner_box.h"

namespace resonara {

// The smallest change to a port that does not fit its front chamber, tried
// in this order:
//  1. more ports: the fewest more tubes, each of the largest diameter (a
//     whole step of kAdvisedDiameterSteps, no larger than Dp) that fits and
//     gives no port-noise warning;
//  2. a smaller Dp with the same ports: the largest such diameter below Dp;
//  3. a slot port of the ports' whole area, as wide as the chamber's middle
//     side, running along its longest side against a wall across its
//     shortest, closed off by a board of the wall's thickness.
// Every length of a round port is the one the calculation gives it, and the
// box is worked out again around the new ports as the Box Calculator would
// (or in the same space), so the advice fits when it is taken. The slot's
// length is the calculation's for one round port of the same area.
enum class PortChange { MorePorts, SmallerDp, Slot, None };

// Diameters are tried in steps of a tenth of a cm | a sixteenth of an inch.
inline constexpr double kAdvisedDiameterSteps_per_cm = 10;
inline constexpr double kAdvisedDiameterSteps_per_in = 16;
// Beyond this many tubes a row of ports stops being a port.
inline constexpr double kMaxAdvisedPorts = 8;

struct PortAdvice {
    PortChange change = PortChange::None;
    // More ports or a smaller Dp: the ports, their diameter and each one's length.
    double ports = 0;
    double Dp = 0;
    double Lp = 0;
    // A slot: its inner width along the chamber's middle side, its height
    // across the shortest, and its length along the longest.
    double slotWidth = 0;
    double slotHeight = 0;
    double slotLength = 0;
    BoardName slotThrough = BoardName::Front;  // the wall its mouth opens in, as round ports would
    BoardName slotAgainst = BoardName::Front;  // the wall across the chamber's shortest side it lies against
    double slotDividerVolume = 0;              // the closing board's, liters | in3, which the chamber loses
};

// What to change, for the design of a finished calculation run (in its unit
// system), the Box Calculator opened on it, and the space and walls the box
// is built with; lengths in the units in force.
PortAdvice AdvisePort(const BoxDesign& design, const BoxCalculation& box, const std::optional<Space>& space,
                      double wall);

}  // namespace resonara
