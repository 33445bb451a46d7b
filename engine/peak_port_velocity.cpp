#include "peak_port_velocity.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace resonara {

PeakPortVelocity FindPeakPortVelocity(const ResponseCurve& velocity) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    PeakPortVelocity peak{kNaN, kNaN};
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        if (std::isnan(velocity[i])) continue;
        const bool higher = std::isnan(peak.velocity_m_s) || velocity[i] > peak.velocity_m_s;
        if (higher) peak = {velocity[i], CurveFrequency_Hz(i)};
    }
    return peak;
}

}  // namespace resonara
