#pragma once

#include "engine/box_design.h"
#include "engine/peak_port_velocity.h"

namespace resonara {

// The usable port velocity of the circuit model: the port's velocity at Pmax
// scaled to the power the box can take, the lower of Pmax and the power that
// drives the cone to Xmax. That power ratio is the gap between the excursion
// and thermal limits, both levels of one driven circuit, so the scale is
// 10^(min(0, B - C) / 20).
double UsablePortVelocityAt(double velocityAtPmax_m_s, double excursionLimit_dB, double thermalLimit_dB);

// The peak of those velocities over the curve grid, by FindPeakPortVelocity()'s rule.
PeakPortVelocity FindCircuitUsablePeakPortVelocity(const ResponseCurve& portVelocityAtPmax_m_s,
                                                   const ResponseCurve& excursionLimit_dB,
                                                   const ResponseCurve& thermalLimit_dB);

}  // namespace resonara
