#include "engine/peak_port_velocity.h"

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
// range of doubles. The curve's samples and f^2 / |D|^2 (the same |D|^2 the curve
// uses) differ from the exact values by some tens of rounding steps, far inside
// kTieTolerance, so the peak of the curve is among the samples whose f^2 / |D|^2
// lies within kTieTolerance of the largest. Those few are computed as the curve
// computes them, and the curve's own rule picks one.
constexpr double kTieTolerance = 1e-9;

// Once the bound of SquaredRatioBoundFrom() is below the tie threshold of the
// largest ratio so far, the scan stops; the margin covers the bound's own rounding.
constexpr double kBoundMargin = 1e-6;

bool NoLaterPeak(const FrontChamberPolynomial& front, double x, double largest) {
    const std::optional<double> bound = SquaredRatioBoundFrom(front, x);
    return bound && *bound * (1 + kBoundMargin) < largest * (1 - kTieTolerance);
}

struct Closeness {
    ResponseCurve ofSample;  // f^2 / |D(x)|^2 of the samples scanned
    std::size_t scanned;     // samples 0 .. scanned - 1; none after them can hold the peak
    bool ordinary;           // every sample scanned a positive finite number
    double largest;
};

Closeness MeasureCloseness(const FrontChamberPolynomial& front) {
    Closeness closeness;
    bool ordinary = true;
    double largest = 0;
    std::size_t i = 0;
    while (i < kCurveSamples) {
        const double f = CurveFrequency_Hz(i);
        const double x = front.Ratio(f);
        const double r = f * f / front.MagnitudeSquared(x);
        closeness.ofSample[i++] = r;
        ordinary = ordinary && r > 0 && r <= std::numeric_limits<double>::max();
        largest = r > largest ? r : largest;
        if (NoLaterPeak(front, x, largest)) break;
    }
    closeness.scanned = i;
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

// With x^2 above a2, |D|^2 >= R^2 = (x^4 - a2 x^2 + h^2)^2 >= (x^2 (x^2 - a2))^2, so
// f^2 / |D|^2 <= Fc^2 / (x^2 (x^2 - a2)^2), which falls as f rises. Taken only from
// x^2 > 2 a2 on, where x^2 - a2 loses no digits.
std::optional<double> SquaredRatioBoundFrom(const FrontChamberPolynomial& front, double x) {
    const double x2 = x * x;
    if (!(x2 > 2 * front.a2)) return std::nullopt;
    const double above = x2 - front.a2;
    return front.Fc * front.Fc / (x2 * (above * above));
}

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
    for (std::size_t i = 0; i < closeness.scanned; ++i) {
        if (closeness.ofSample[i] >= threshold) TakeIfHigher(peak, rated.PortVelocityAt_m_s(CurveFrequency_Hz(i)), i);
    }
    const bool positiveFactor = peak.velocity_m_s > 0 && std::isfinite(peak.velocity_m_s);
    return positiveFactor ? peak : PeakOfWholeCurve(rated);
}

}  // namespace resonara
