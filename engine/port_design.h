#pragma once

#include "engine/box_design.h"

namespace resonara {

// End correction of a port, in port diameters: the air just outside each end
// moves with the port's own, so the port acts as this much longer.
inline constexpr double kPortEndCorrection = 0.732;

struct PortCheck {
    double Dmin;      // smallest port diameter free of port noise, cm
    bool warningDue;  // Dmin strictly above Dp; never when Dmin is NaN
};

// Stores the port length Lp that tunes Vf to Fb with Ports ports of diameter Dp
// and checks Dp against the minimum diameter for the displacement volume Vd (m^3).
// REQUIRES: the record in metric units with Fb and Vf stored.
// Neither Dp nor Ports is checked: 0 ports give an infinite Dmin, negative ones a NaN.
PortCheck DesignPort(BoxDesign& design, double Vd);

// The smallest port diameter, cm, that keeps the air velocity low enough for
// the displacement volume Vd (m^3) at the record's Fb, shared over Ports ports.
// REQUIRES: the record in metric units with Fb stored.
double MinimumPortDiameter_cm(const BoxDesign& design, double Vd);

}  // namespace resonara
