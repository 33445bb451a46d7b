#pragma once

namespace resonara {

// The port's first pipe resonance, Hz. Open at both ends, a tube sounds its
// first mode where half a wavelength spans its acoustic length, the physical
// length plus the end correction: c / (2 (Lp + 0.732 Dp)). Above it the port
// no longer behaves as a lumped air mass and its own resonance colours the output.
double PortPipeResonance_Hz(double Lp_cm, double Dp_cm);

}  // namespace resonara
