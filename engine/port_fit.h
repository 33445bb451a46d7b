#pragma once

#include <array>

namespace resonara {

// Whether straight round ports fit in the front chamber. They run along its
// longest inner dimension a, from the wall they pass through, and stand side
// by side across that wall, one port diameter apart; with the chamber's inner
// dimensions a >= b >= c, all three must hold:
//   Lp + Dp <= a                 one Dp of clearance between a port's inner end and the far wall;
//   Dp <= c                      a port fits the chamber's smallest dimension;
//   (2 ports - 1) Dp <= b        the ports and the gaps between them fit across the wall.
// Every length is in one unit, whichever.
struct PortFit {
    std::array<double, 3> chamber{};  // a >= b >= c
    double lengthExcess = 0;          // Lp + Dp - a
    double diameterExcess = 0;        // Dp - c
    double rowExcess = 0;             // (2 ports - 1) Dp - b

    // The rules in the order above, each with how far it is exceeded (> 0: it fails).
    bool LengthFits() const { return lengthExcess <= 0; }
    bool DiameterFits() const { return diameterExcess <= 0; }
    bool RowFits() const { return rowExcess <= 0; }
    bool Fits() const { return LengthFits() && DiameterFits() && RowFits(); }
};

// The fit of `ports` ports of diameter `Dp` and length `Lp` in a front chamber
// of the three inner dimensions given, in any order. A fractional port count
// needs as many tubes as its next whole number.
PortFit CheckPortFit(std::array<double, 3> frontChamber, double Dp, double Lp, double ports);

}  // namespace resonara
