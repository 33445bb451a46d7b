#include "engine/usable_port_velocity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/cone_excursion.h"
#include "engine/physical_constants.h"
#include "engine/port_velocity.h"

namespace resonara {
namespace {

// Dividing two flows by the same positive area cannot turn their order over
// while they lie further apart than a few rounding steps; so a flow below the
// largest by more than this share never gives the peak velocity nor ties it.
constexpr double kTieTolerance = 1e-9;
// The margin of the bound of the flow above the resonances for its own rounding.
constexpr double kBoundMargin = 1e-6;

// Px(f) is worked out once: the usable power and the excursion at it both need it.
double UsableExcursion_mm(const RatedPowerDrive& rated, double Px_W) {
    // A Px that is not a number keeps Pmax, and the excursion stays not a number.
    const double usable_W = Px_W < rated.Pmax_W ? Px_W : rated.Pmax_W;
    return ConeExcursionAtPower_mm(rated.Xmax_mm, usable_W, Px_W);
}

double UsablePortFlow_m3_s(const RatedPowerDrive& rated, double f_Hz) {
    const double coneFlow = ConeVolumeVelocity_m3_s(f_Hz, UsableConeExcursion_mm(rated, f_Hz), rated.coneArea_m2);
    return coneFlow * PortVolumeVelocityRatio(rated.drive.front, f_Hz);
}

bool PositiveFinite(double value) { return value > 0 && value <= std::numeric_limits<double>::max(); }

// The flow never passes the flow at Pmax, which is
//   2 pi Sd Xmax sqrt(Pmax eta0 / Pd) h^2 * f / |D(x)|
// (the port branch cancels, as for the peak at Pmax): this factor times the
// square root of SquaredRatioBoundFrom() bounds every flow from x on.
double FlowAtPmaxFactor(const RatedPowerDrive& rated) {
    const ExcursionDrive& drive = rated.drive;
    const double h2 = drive.front.h * drive.front.h;
    return 2 * kPi * rated.coneArea_m2 * (rated.Xmax_mm * kMillimetresToMetres) *
           std::sqrt(rated.Pmax_W * drive.eta0 / drive.Pd) * h2;
}

bool NoLaterPeak(const FrontChamberPolynomial& front, double factor, double x, double largest) {
    const std::optional<double> bound = SquaredRatioBoundFrom(front, x);
    return bound && factor * std::sqrt(*bound * (1 + kBoundMargin)) < largest * (1 - kTieTolerance);
}

}  // namespace

double UsableConeExcursion_mm(const RatedPowerDrive& rated, double f_Hz) {
    return UsableExcursion_mm(rated, rated.drive.InputPower_W(f_Hz));
}

UsablePortFlow::UsablePortFlow(const RatedPowerDrive& rated) : rated_(rated) {
    const double factor = FlowAtPmaxFactor(rated);
    const bool bounded = PositiveFinite(factor);
    double largest = 0;
    while (scanned_ < kCurveSamples) {
        const double f = CurveFrequency_Hz(scanned_);
        const double flow = UsablePortFlow_m3_s(rated, f);
        flow_m3_s_[scanned_++] = flow;
        ordinary_ = ordinary_ && PositiveFinite(flow);
        largest = std::max(largest, flow);
        if (ordinary_ && bounded && NoLaterPeak(rated.drive.front, factor, rated.drive.front.Ratio(f), largest)) break;
    }
    if (!ordinary_) return;
    const double threshold = largest * (1 - kTieTolerance);
    for (std::size_t i = 0; i < scanned_; ++i) {
        if (flow_m3_s_[i] >= threshold) nearPeak_.push_back(i);
    }
}

PeakPortVelocity UsablePortFlow::PeakFor(double portArea_m2) const {
    // Zero, negative or odd areas turn the order of the flows over; then every sample counts.
    if (!ordinary_ || !PositiveFinite(portArea_m2)) {
        ResponseCurve velocity_m_s{};
        for (std::size_t i = 0; i < kCurveSamples; ++i) {
            const double flow = i < scanned_ ? flow_m3_s_[i] : UsablePortFlow_m3_s(rated_, CurveFrequency_Hz(i));
            velocity_m_s[i] = flow / portArea_m2;
        }
        return FindPeakPortVelocity(velocity_m_s);
    }
    // The curve's rule among the few: the first of equal peaks is kept.
    PeakPortVelocity peak{-std::numeric_limits<double>::infinity(), 0};
    for (const std::size_t i : nearPeak_) {
        const double velocity_m_s = flow_m3_s_[i] / portArea_m2;
        if (velocity_m_s > peak.velocity_m_s) peak = {velocity_m_s, CurveFrequency_Hz(i)};
    }
    return peak;
}

PeakPortVelocity FindUsablePeakPortVelocity(const RatedPowerDrive& rated) {
    return UsablePortFlow(rated).PeakFor(rated.portArea_m2);
}

}  // namespace resonara
