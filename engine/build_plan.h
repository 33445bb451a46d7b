#pragma once

#include <array>
#include <optional>

#include "engine/box_calculator.h"
#include "engine/box_design.h"
#include "engine/box_in_space.h"
#include "engine/cut_list.h"
#include "engine/inner_box.h"
#include "engine/port_advice.h"
#include "engine/port_fit.h"
#include "engine/port_placement.h"

namespace resonara {

// How the box is to be built, besides the design.
struct BuildChoices {
    double wall = 0;               // the thickness of every board, cm | in
    std::optional<Space> space;    // the space to build the box into, or the Box Calculator's own shape
    std::optional<double> cutout;  // the driver's cut-out diameter from its data sheet, cm | in
};

// The hole for the driver, centred on the inner baffle.
struct DriverHole {
    double diameter = 0;
    bool fromCone = false;           // the cone's diameter stands in for the data sheet's cut-out
    std::array<double, 2> centre{};  // on the inner baffle, along its a and b
};

// A box to build from a design: its boards, holes and whether its port fits.
// Lengths in cm | in as the design's units.
struct BuildPlan {
    bool english = false;
    double wall = 0;
    InnerBox inner;
    BoxPoint outer{};
    CutList boards{};
    DriverHole driverHole;
    double Dp = 0;
    double Lp = 0;
    double ports = 0;
    PortPlacement placement;
    PortFit fit;
    std::optional<PortAdvice> advice;  // when the port does not fit a box that can be built
    std::optional<bool> fitsSpace;     // when built into a space
};

// The plan for the design of a finished calculation run and the Box
// Calculator opened on it.
BuildPlan PlanBuild(const BoxDesign& design, const BoxCalculation& box, const BuildChoices& choices);

// Whether the ports fit the box that would be built of the Box Calculator's
// figures: every design's check, build plan or not.
PortFit CheckBoxPortFit(const BoxCalculation& box, const std::optional<Space>& space, double wall);

}  // namespace resonara
