/*
 * Evaluates the group delay of the system polynomial at one frequency from the real and imaginary
 * parts of D(jf) and their slopes, and samples it over the curve grid in milliseconds.
 */
#include "engine/group_delay.h"

#include <cstddef>

#include "engine/physical_constants.h"

namespace resonara {
namespace {

// The delay comes out in seconds, since the phase slope is in radians per Hz divided by 2 pi.
constexpr double kSecondsToMilliseconds = 1000;

}  // namespace

double GroupDelay_ms(const SystemPolynomial& p, double f) {
    const double f2 = f * f;
    const double real = p.c4 * f2 * f2 - p.c2 * f2 + p.c0;
    const double imaginary = p.c1 * f - p.c3 * f2 * f;
    // The derivatives with respect to f of the real and imaginary parts above, which the phase
    // slope needs.
    const double realSlope = 4 * p.c4 * f2 * f - 2 * p.c2 * f;
    const double imaginarySlope = p.c1 - 3 * p.c3 * f2;
    const double phaseSlope = (real * imaginarySlope - imaginary * realSlope) / (real * real + imaginary * imaginary);
    return kSecondsToMilliseconds * phaseSlope / (2 * kPi);
}

ResponseCurve GroupDelayCurve_ms(const SystemPolynomial& system) {
    ResponseCurve delay{};
    for (std::size_t i = 0; i < kCurveSamples; ++i) delay[i] = GroupDelay_ms(system, CurveFrequency_Hz(i));
    return delay;
}

}  // namespace resonara
