#include "engine/usable_port_velocity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/cone_excursion.h"
#include "engine/port_velocity.h"

namespace resonara {
namespace {

// Dividing two flows by the same positive area cannot turn their order over
// while they lie further apart than a few rounding steps; so a flow below the
// largest by more than this share never gives the peak velocity nor ties it.
constexpr double kTieTolerance = 1e-9;

double UsablePower_W(const RatedPowerDrive& rated, double f_Hz) {
    const double Px = rated.drive.InputPower_W(f_Hz);
    // A Px that is not a number keeps Pmax, and the excursion stays not a number.
    return Px < rated.Pmax_W ? Px : rated.Pmax_W;
}

double UsablePortFlow_m3_s(const RatedPowerDrive& rated, double f_Hz) {
    const double coneFlow = ConeVolumeVelocity_m3_s(f_Hz, UsableConeExcursion_mm(rated, f_Hz), rated.coneArea_m2);
    return coneFlow * PortVolumeVelocityRatio(rated.drive.front, f_Hz);
}

bool PositiveFinite(double value) { return value > 0 && value <= std::numeric_limits<double>::max(); }

}  // namespace

double UsableConeExcursion_mm(const RatedPowerDrive& rated, double f_Hz) {
    return ConeExcursion_mm(rated.drive, rated.Xmax_mm, UsablePower_W(rated, f_Hz), f_Hz);
}

UsablePortFlow::UsablePortFlow(const RatedPowerDrive& rated) {
    double largest = 0;
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        const double flow = UsablePortFlow_m3_s(rated, CurveFrequency_Hz(i));
        flow_m3_s_[i] = flow;
        ordinary_ = ordinary_ && PositiveFinite(flow);
        largest = std::max(largest, flow);
    }
    if (!ordinary_) return;
    const double threshold = largest * (1 - kTieTolerance);
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        if (flow_m3_s_[i] >= threshold) nearPeak_.push_back(i);
    }
}

PeakPortVelocity UsablePortFlow::PeakFor(double portArea_m2) const {
    // Zero, negative or odd areas turn the order of the flows over; then every sample counts.
    if (!ordinary_ || !PositiveFinite(portArea_m2)) {
        ResponseCurve velocity_m_s{};
        for (std::size_t i = 0; i < kCurveSamples; ++i) velocity_m_s[i] = flow_m3_s_[i] / portArea_m2;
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
