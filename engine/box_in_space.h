#pragma once

#include <array>

#include "engine/box_calculator.h"

namespace resonara {

// The outer size of the space a box must fit, in cm | in.
struct Space {
    double width = 0;
    double height = 0;
    double depth = 0;
};

// A box built to fill a space's width and height: walls of thickness `wall`
// all round, and the inner baffle as a third wall across the depth, so the
// inner width and height are the space's less two walls and the two chambers
// take the depth their volumes need. Lengths in cm | in.
struct BoxInSpace {
    double width = 0;       // inner
    double height = 0;      // inner
    double frontDepth = 0;  // inner depth of the front chamber
    double rearDepth = 0;   // inner depth of the rear chamber
    double outerDepth = 0;  // front and rear depths and three walls

    // The front chamber's three inner dimensions, for the port's fit.
    std::array<double, 3> FrontChamber() const { return {width, height, frontDepth}; }
};

// The box for the chamber totals of `box` (its Vf with the port and the
// additional volume, and its Vr with its own), in `box`'s unit system.
BoxInSpace ShapeInSpace(const Space& space, double wall, const BoxCalculation& box);

// Whether that box fits the space: its inner width and height are positive
// and its outer depth is at most the space's.
bool FitsSpace(const BoxInSpace& shape, const Space& space);

}  // namespace resonara
