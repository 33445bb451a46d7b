/*
 * Gives the port's first open-pipe resonance from its physical length plus the end correction.
 */
#include "engine/port_resonance.h"

#include "engine/physical_constants.h"
#include "engine/port_design.h"

namespace resonara {

double PortPipeResonance_Hz(double Lp_cm, double Dp_cm) {
    const double acousticLength_m = (Lp_cm + kPortEndCorrection * Dp_cm) * kCentimetresToMetres;
    return kSpeedOfSound_m_s / (2 * acousticLength_m);
}

}  // namespace resonara
