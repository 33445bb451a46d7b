/*
 * Turns the circuit model's port velocity at Pmax into the velocity at the power the box can take,
 * then finds its peak over the curve grid.
 */
#include "engine/circuit_usable_velocity.h"

#include <algorithm>
#include <cmath>

namespace resonara {

double UsablePortVelocityAt(double velocityAtPmax_m_s, double excursionLimit_dB, double thermalLimit_dB) {
    constexpr double kDecibelsPerAmplitudeDecade = 20;
    // Clamped at 0 so the velocity never rises above its Pmax value; for example, B 6 dB below C
    // gives 10^(-6/20) ≈ 0.50 of it.
    const double headroom_dB = std::min(0.0, excursionLimit_dB - thermalLimit_dB);
    return velocityAtPmax_m_s * std::pow(10.0, headroom_dB / kDecibelsPerAmplitudeDecade);
}

PeakPortVelocity FindCircuitUsablePeakPortVelocity(const ResponseCurve& portVelocityAtPmax_m_s,
                                                   const ResponseCurve& excursionLimit_dB,
                                                   const ResponseCurve& thermalLimit_dB) {
    ResponseCurve usable{};
    for (std::size_t i = 0; i < usable.size(); ++i) {
        usable[i] = UsablePortVelocityAt(portVelocityAtPmax_m_s[i], excursionLimit_dB[i], thermalLimit_dB[i]);
    }
    return FindPeakPortVelocity(usable);
}

}  // namespace resonara
