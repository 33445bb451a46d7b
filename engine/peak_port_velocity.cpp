#include "peak_port_velocity.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace resonara {
namespace {

// At Pmax the cone swings Xmax sqrt(Pmax / Px(f)) with Px = (Pd / eta0) |D(x)|^2 / B(x),
// and the port carries h^2 / sqrt(B(x)) of its volume velocity 2 pi f X Sd, so
//   v(f) = 2 pi Sd Xmax sqrt(Pmax eta0 / Pd) h^2 / Ap * f / |D(x)|:
// the port branch B cancels, and v rises and falls with f^2 / |D(x)|^2 as long as
// the factor before it is a positive number and no step of a sample leaves the
// range of doubles. The curve's samples and f^2 / |D|^2
// (the same |D|^2 the curve uses) differ from the exact values by some tens of
// rounding steps, far inside kTieTolerance, so the peak of the curve is among the
// samples whose f^2 / |D|^2 lies within kTieTolerance of the largest. Those few
// are computed as the curve computes them, and the curve's own rule picks one.
constexpr double kTieTolerance = 1e-9;

struct Closeness {
    ResponseCurve ofSample;  // f^2 / |D(x)|^2
    bool ordinary;           // every sample a positive finite number
    double largest;
};

Closeness MeasureCloseness(const FrontChamberPolynomial& front) {
    Closeness closeness;
    // Locals, not the members: kept in registers across the calls.
    bool ordinary = true;
    double largest = 0;
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        const double f = CurveFrequency_Hz(i);
        const double r = f * f / front.MagnitudeSquared(front.Ratio(f));
        closeness.ofSample[i] = r;
        ordinary = ordinary && r > 0 && r <= std::numeric_limits<double>::max();
        largest = r > largest ? r : largest;
    }
    closeness.ordinary = ordinary;
    closeness.largest = largest;
    return closeness;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The curve's rule: NaN passed over, the first of equal peaks kept.
void TakeIfHigher(PeakPortVelocity& peak, double velocity_m_s, std::size_t i) {
    if (std::isnan(velocity_m_s)) return;
    const bool higher = std::isnan(peak.velocity_m_s) || velocity_m_s > peak.velocity_m_s;
    if (higher) peak = {velocity_m_s, CurveFrequency_Hz(i)};
}

// Every sample of the curve, for designs where the factor before f / |D| is not
// a positive number (no ports, negative ports, NaN) or |D| is not finite.
PeakPortVelocity PeakOfWholeCurve(const RatedPowerDrive& rated) {
    PeakPortVelocity peak{kNaN, kNaN};
    for (std::size_t i = 0; i < kCurveSamples; ++i)
        TakeIfHigher(peak, rated.PortVelocityAt_m_s(CurveFrequency_Hz(i)), i);
    return peak;
}

}  // namespace

PeakPortVelocity FindPeakPortVelocity(const ResponseCurve& portVelocity_m_s) {
    PeakPortVelocity peak{kNaN, kNaN};
    for (std::size_t i = 0; i < kCurveSamples; ++i) TakeIfHigher(peak, portVelocity_m_s[i], i);
    return peak;
}

PeakPortVelocity FindPeakPortVelocity(const RatedPowerDrive& rated) {
    const Closeness closeness = MeasureCloseness(rated.drive.front);
    if (!closeness.ordinary) return PeakOfWholeCurve(rated);
    const double threshold = closeness.largest * (1 - kTieTolerance);
    PeakPortVelocity peak{kNaN, kNaN};
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        if (closeness.ofSample[i] >= threshold) TakeIfHigher(peak, rated.PortVelocityAt_m_s(CurveFrequency_Hz(i)), i);
    }
    const bool positiveFactor = peak.velocity_m_s > 0 && std::isfinite(peak.velocity_m_s);
    return positiveFactor ? peak : PeakOfWholeCurve(rated);
}

}  // namespace resonara
